/*
 * Converts and prints the variant values used in calls by name. Registry::call passes its argument
 * through coerceArg() before running an operation, and on a refusal builds its error line from
 * argKindName() and valueToText().
 */
#include "platform/core/Value.h"

#include <spdlog/fmt/fmt.h>

#include "platform/scene/SceneObject.h"

namespace quorvik {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
    }
    return "?";
}

// Only conversions that lose nothing the operation needs are made: int to bool and int to float.
// Text is never parsed, so the string "5" is refused for Int. On false, `out` is left as it was.
bool coerceArg(ArgKind kind, const Value& value, Value& out) {
    switch (kind) {
        // An operation without an argument accepts whatever it is given and drops it.
        case ArgKind::None:
            out = std::monostate{};
            return true;
        case ArgKind::Bool:
            if (const bool* b = std::get_if<bool>(&value)) {
                out = *b;
                return true;
            }
            // Any nonzero int counts as true, so -1 gives true and 0 gives false.
            if (const int* i = std::get_if<int>(&value)) {
                out = *i != 0;
                return true;
            }
            return false;
        // A float is refused even when it is whole: 2.0 does not become 2.
        case ArgKind::Int:
            if (const int* i = std::get_if<int>(&value)) {
                out = *i;
                return true;
            }
            return false;
        case ArgKind::Float:
            if (const float* f = std::get_if<float>(&value)) {
                out = *f;
                return true;
            }
            // A whole number written without a decimal point arrives as an int, so 3 is accepted
            // here as 3.0.
            if (const int* i = std::get_if<int>(&value)) {
                out = static_cast<float>(*i);
                return true;
            }
            return false;
        case ArgKind::String:
            if (const std::string* s = std::get_if<std::string>(&value)) {
                out = *s;
                return true;
            }
            return false;
    }
    return false;
}

std::string valueToText(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // fmt prints the shortest text that reads back as the same float: 0.1 rather than the
        // 0.100000 of std::to_string.
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Vec3& v) const {
            return fmt::format("({}, {}, {})", v.x, v.y, v.z);
        }
        std::string operator()(SceneObject* o) const {
            return o != nullptr ? "\"" + o->name() + "\"" : "none";
        }
    };
    // std::visit needs an overload for each alternative, so a type added to Value must get one
    // here too.
    return std::visit(Visitor{}, value);
}

}  // namespace quorvik
