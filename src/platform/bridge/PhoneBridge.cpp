/*
 * Passes calls on phone classes to the system object it owns, after noting each one in calls_. The
 * note is made first, so a call that throws further down still stands in the record. On the
 * desktop a share comes back the other way, from the system through a callback into
 * shareOnDesktop.
 */
#include "platform/bridge/PhoneBridge.h"

#include "platform/bridge/DesktopPhoneSystem.h"
#include "platform/core/Log.h"

namespace quorvik {

// The callback keeps a raw this, and system_ is built before clipboard_ and shares_, so it may run
// only once construction has finished.
PhoneBridge::PhoneBridge()
    : system_(std::make_unique<DesktopPhoneSystem>(
          [this](const std::string& subject, const std::string& body) {
              shareOnDesktop(subject, body);
          })) {}

PhoneBridge::PhoneBridge(std::unique_ptr<PhoneSystem> system) : system_(std::move(system)) {}

BridgeObject PhoneBridge::newObject(std::string_view className, std::vector<BridgeValue> args) {
    calls_.push_back({BridgeCall::Kind::NewObject, std::string(className), {}, args});
    // The class name goes on as the string just stored in calls_, a reference that holds only
    // until the record grows again.
    return system_->newObject(calls_.back().target, args);
}

BridgeValue PhoneBridge::callMethod(const BridgeObject& target, std::string_view method,
                                    std::vector<BridgeValue> args) {
    calls_.push_back(
        {BridgeCall::Kind::CallMethod, describeBridgeValue(target), std::string(method), args});
    return system_->callMethod(target, calls_.back().member, args);
}

BridgeValue PhoneBridge::callStatic(std::string_view className, std::string_view method,
                                    std::vector<BridgeValue> args) {
    calls_.push_back(
        {BridgeCall::Kind::CallStatic, std::string(className), std::string(method), args});
    return system_->callStatic(calls_.back().target, calls_.back().member, args);
}

BridgeValue PhoneBridge::staticField(std::string_view className, std::string_view field) {
    calls_.push_back(
        {BridgeCall::Kind::StaticField, std::string(className), std::string(field), {}});
    return system_->staticField(calls_.back().target, calls_.back().member);
}

BridgeObject PhoneBridge::currentActivity() {
    calls_.push_back({BridgeCall::Kind::CurrentActivity, {}, {}, {}});
    return system_->currentActivity();
}

void PhoneBridge::shareOnDesktop(const std::string& subject, const std::string& body) {
    shares_.push_back({subject, body});
    if (clipboard_) {
        clipboard_->setText(body);
    }
    Log::debugf("Desktop share: subject \"{}\", body \"{}\"", subject, body);
}

}  // namespace quorvik
