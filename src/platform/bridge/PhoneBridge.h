#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/BridgeCall.h"
#include "platform/bridge/PhoneSystem.h"
#include "platform/bridge/ShareRecord.h"
#include "platform/device/Clipboard.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

// The bridge to the phone's system classes: create an object of a class, call a method, read
// a static field, take the current activity. Every call is recorded. Off the phone the calls
// go to DesktopPhoneSystem, which turns a complete share intent into a desktop share: the body
// goes to the clipboard where there is one, and a log line names subject and body.
class PhoneBridge : public RuntimeService {
  public:
    // Off the phone: the desktop emulation.
    PhoneBridge();
    explicit PhoneBridge(std::unique_ptr<PhoneSystem> system);

    // False off the phone: callers that need the real system classes (the device id) skip
    // their lookup.
    bool isAndroid() const { return system_->isAndroid(); }

    BridgeObject newObject(std::string_view className, std::vector<BridgeValue> args = {});
    BridgeValue callMethod(const BridgeObject& target, std::string_view method,
                           std::vector<BridgeValue> args = {});
    BridgeValue callStatic(std::string_view className, std::string_view method,
                           std::vector<BridgeValue> args = {});
    BridgeValue staticField(std::string_view className, std::string_view field);
    BridgeObject currentActivity();

    // The record: every call in order, and the shares that reached the desktop.
    const std::vector<BridgeCall>& calls() const { return calls_; }
    const std::vector<ShareRecord>& shares() const { return shares_; }

    // The front end's clipboard; without one a share is only logged and recorded.
    void setClipboard(std::unique_ptr<Clipboard> clipboard) { clipboard_ = std::move(clipboard); }

  private:
    void shareOnDesktop(const std::string& subject, const std::string& body);

    std::unique_ptr<PhoneSystem> system_;
    std::unique_ptr<Clipboard> clipboard_;
    std::vector<BridgeCall> calls_;
    std::vector<ShareRecord> shares_;
};

}  // namespace quorvik
