#pragma once

#include <string>
#include <vector>

#include "platform/bridge/BridgeValue.h"

namespace quorvik {

// One call made through the phone bridge, as the bridge records it.
struct BridgeCall {
    enum class Kind { NewObject, CallMethod, CallStatic, StaticField, CurrentActivity };

    Kind kind = Kind::NewObject;
    // The class (new object, static call or field) or the object (method call) addressed.
    std::string target;
    // The method or field; empty for a new object and the current activity.
    std::string member;
    std::vector<BridgeValue> args;

    // One line: `new android.content.Intent()`, `<Intent#1>.setType("text/plain")`, ...
    std::string text() const;
};

}  // namespace quorvik
