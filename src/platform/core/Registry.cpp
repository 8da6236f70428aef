#include "platform/core/Registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace quorvik {

Registry& Registry::shared() {
    static Registry registry;
    return registry;
}

ClassInfo& Registry::add(std::type_index key, std::string name) {
    owned_.push_back(std::make_unique<ClassInfo>(std::move(name)));
    ClassInfo& info = *owned_.back();
    byType_.emplace(key, &info);
    // Names are how scenes, buttons and scenarios find a class, so they must be unique; the
    // first class keeps the name and a later one is reachable only through its type.
    if (!byName_.emplace(info.name(), &info).second) {
        Log::errorf("Two described classes are named {}; calls by that name reach the first",
                    info.name());
    }
    return info;
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it != byName_.end() ? it->second : nullptr;
}

std::vector<const ClassInfo*> Registry::classes() const {
    std::vector<const ClassInfo*> out;
    out.reserve(byName_.size());
    for (const auto& [name, info] : byName_) {
        out.push_back(info);
    }
    return out;
}

const OperationInfo* Registry::resolve(const ClassInfo& info, std::string_view name) {
    const OperationInfo* op = info.findOperation(name);
    if (op == nullptr) {
        Log::errorf("{} has no operation \"{}\"", info.name(), name);
    }
    return op;
}

bool Registry::call(Behaviour& target, std::string_view name, const Value& arg) {
    const OperationInfo* op = resolve(target.classInfo(), name);
    if (op == nullptr) {
        return false;
    }
    Value coerced;
    if (!coerceArg(op->arg, arg, coerced)) {
        Log::errorf("{}.{} takes {}, not {}", target.classInfo().name(), name, argKindName(op->arg),
                    valueToText(arg));
        return false;
    }
    op->call(target, coerced);
    return true;
}

std::string Registry::demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && text != nullptr) ? text : mangled;
    std::free(text);
    // Our classes live in namespaces; their described names are the bare class names.
    if (auto pos = name.rfind("::"); pos != std::string::npos) {
        name = name.substr(pos + 2);
    }
    return name;
}

}  // namespace quorvik
