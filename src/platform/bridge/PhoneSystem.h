#pragma once

#include <string>
#include <vector>

#include "platform/bridge/BridgeValue.h"

namespace quorvik {

// The phone's system classes, as the bridge reaches them: create an object of a class, call a
// method of an object or a class, read a class's static field, take the app's current
// activity. A phone build implements it natively; the desktop and headless runs emulate the
// little the app needs.
class PhoneSystem {
  public:
    virtual ~PhoneSystem() = default;

    virtual bool isAndroid() const = 0;
    virtual BridgeObject newObject(const std::string& className,
                                   const std::vector<BridgeValue>& args) = 0;
    virtual BridgeValue callMethod(const BridgeObject& target, const std::string& method,
                                   const std::vector<BridgeValue>& args) = 0;
    virtual BridgeValue callStatic(const std::string& className, const std::string& method,
                                   const std::vector<BridgeValue>& args) = 0;
    virtual BridgeValue staticField(const std::string& className, const std::string& field) = 0;
    virtual BridgeObject currentActivity() = 0;
};

}  // namespace quorvik
