#pragma once

#include <string>
#include <variant>

#include "platform/math/Vec3.h"

namespace quorvik {

class SceneObject;

// A value that crosses the calls-by-name boundary: the argument of an operation bound to a
// button or a delayed call, and what a described field reads as. A reference field reads as the
// object it points to (nullptr when empty).
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3, SceneObject*>;

// The kind of argument an operation takes.
enum class ArgKind { None, Bool, Int, Float, String };

const char* argKindName(ArgKind kind);
// Converts `value` for an operation that takes `kind`; false when it cannot.
bool coerceArg(ArgKind kind, const Value& value, Value& out);
// Text for logs and the scenario runner's output.
std::string valueToText(const Value& value);

}  // namespace quorvik
