#pragma once

#include <string>
#include <string_view>

#include "platform/core/FieldSource.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"

namespace quorvik {

class SceneObject;

// One operation a button calls by name: `operation` of the component of class `component` on
// `target`, or of every component of `target` that declares it when no class is named, with
// an optional int, float or string argument.
struct ButtonBinding {
    Handle<SceneObject> target;
    std::string component;
    std::string operation;
    Value argument;

    // Calls it; a target that is gone or a class that is not on it logs an error naming the
    // button (`buttonName`) and nothing else happens.
    void invoke(std::string_view buttonName) const;
};

template <typename T, typename Enable>
struct FieldTraits;

// A binding reads as "Class.Operation" (".Operation" when no class is named). A scene file
// writes {target: PATH, component: CLASS, operation: NAME, argument: VALUE}; the class and the
// argument may be left out, and the operation must exist where the binding points.
template <>
struct FieldTraits<ButtonBinding, void> {
    static constexpr const char* kName = "binding";
    static Value read(const ButtonBinding& v) { return v.component + "." + v.operation; }
    static bool write(ButtonBinding&, const Value&) { return false; }
    static bool load(ButtonBinding& v, const FieldSource& in);
};

}  // namespace quorvik
