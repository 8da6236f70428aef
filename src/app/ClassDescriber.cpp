/*
 * Writes the registry's class descriptions to a stream as plain text. The classes are registered
 * first; then an empty name lists the class names, and any other name prints that class's
 * execution order, fields and operations.
 */
#include "app/ClassDescriber.h"

#include <ostream>

#include "app/AppRuntime.h"
#include "platform/core/Registry.h"

namespace quorvik {

int ClassDescriber::print(const std::string& className, std::ostream& out) {
    // Registration comes before the lookups, which would otherwise depend on some earlier caller
    // having filled the registry.
    AppRuntime::registerClasses();
    const Registry& registry = Registry::shared();
    if (className.empty()) {
        for (const ClassInfo* info : registry.classes()) {
            out << info->name() << "\n";
        }
        return 0;
    }
    const ClassInfo* info = registry.find(className);
    if (info == nullptr) {
        out << "no class named " << className << "; --describe lists them\n";
        return 2;
    }
    out << info->name() << "\n";
    // An order of 0 is left out, so a class printed without this line has order 0.
    if (info->executionOrder() != 0) {
        out << "  execution order " << info->executionOrder() << "\n";
    }
    for (const FieldInfo& f : info->fields()) {
        out << "  field " << (f.isStatic ? "static " : "") << f.name << ": " << f.type;
        if (!f.group.empty()) {
            out << ", group " << f.group;
        }
        if (f.range) {
            out << ", range " << f.range->first << " to " << f.range->second;
        }
        out << "\n";
    }
    for (const OperationInfo& op : info->operations()) {
        out << "  operation " << op.name << "("
            << (op.arg == ArgKind::None ? "" : argKindName(op.arg)) << ")"
            << (op.returns.empty() ? "" : " -> " + op.returns) << "\n";
    }
    return 0;
}

}  // namespace quorvik
