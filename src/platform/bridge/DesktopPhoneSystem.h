#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/bridge/PhoneSystem.h"

namespace quorvik {

// The phone's system classes off the phone. It emulates just enough for the app's plain-text
// share: intent objects with their action, type and extras, the current activity, and the
// intent class's static text fields. Starting an activity with a complete share intent
// (action send, type "text/plain", a text extra) hands subject and body to the share sink.
// Everything else answers null with a line saying it is not on Android.
class DesktopPhoneSystem : public PhoneSystem {
  public:
    static constexpr const char* kIntentClass = "android.content.Intent";
    static constexpr const char* kActivityClass = "current activity";
    static constexpr const char* kNotOnAndroid = "not on Android";

    using ShareSink = std::function<void(const std::string& subject, const std::string& body)>;

    explicit DesktopPhoneSystem(ShareSink share) : share_(std::move(share)) {}

    bool isAndroid() const override { return false; }
    BridgeObject newObject(const std::string& className,
                           const std::vector<BridgeValue>& args) override;
    BridgeValue callMethod(const BridgeObject& target, const std::string& method,
                           const std::vector<BridgeValue>& args) override;
    BridgeValue callStatic(const std::string& className, const std::string& method,
                           const std::vector<BridgeValue>& args) override;
    BridgeValue staticField(const std::string& className, const std::string& field) override;
    BridgeObject currentActivity() override { return activity_; }

  private:
    struct Intent {
        std::string action;
        std::string type;
        std::map<std::string, std::string> extras;
    };

    BridgeValue callIntent(const BridgeObject& target, Intent& intent, const std::string& method,
                           const std::vector<BridgeValue>& args);
    BridgeValue callActivity(const std::string& method, const std::vector<BridgeValue>& args);
    void startActivity(const BridgeValue& argument);
    static BridgeValue notAvailable(const std::string& what);

    ShareSink share_;
    std::uint64_t lastId_ = 1;
    BridgeObject activity_{1, kActivityClass};
    std::map<std::uint64_t, Intent> intents_;
};

}  // namespace quorvik
