#pragma once

#include <string>
#include <string_view>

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

}  // namespace quorvik
