/*
 * Checks that a page's label ends up with the phone's secure settings id by running the real
 * bridge against a scripted phone. The shownId helper puts the bridge and a page with a Dummy into
 * the runtime, runs one frame and returns the label's text. The label begins as "unchanged", so a
 * lookup that found nothing can be told from one that did not touch the label.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/bridge/PhoneBridge.h"
#include "platform/bridge/PhoneSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "shared/services/Dummy.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// A phone whose secure settings hold `id` (nothing when empty).
class FakePhone : public PhoneSystem {
  public:
    explicit FakePhone(std::optional<std::string> id) : id_(std::move(id)) {}

    bool isAndroid() const override { return true; }
    BridgeObject newObject(const std::string&, const std::vector<BridgeValue>&) override {
        return {};
    }
    BridgeValue callMethod(const BridgeObject& target, const std::string& method,
                           const std::vector<BridgeValue>&) override {
        // The resolver is given out for this activity alone; another target or method gets an
        // empty value.
        if (target == activity_ && method == "getContentResolver") {
            return BridgeObject{2, "android.content.ContentResolver"};
        }
        return {};
    }
    BridgeValue callStatic(const std::string& className, const std::string& method,
                           const std::vector<BridgeValue>& args) override {
        // The whole chain has to match: class, method, the resolver from callMethod and the key.
        // The size is compared before args[0] and args[1] are read, so a shorter list is just no
        // match.
        const bool lookup =
            className == "android.provider.Settings$Secure" && method == "getString" &&
            args.size() == 2 &&
            args[0] == BridgeValue(BridgeObject{2, "android.content.ContentResolver"}) &&
            args[1] == BridgeValue(std::string("android_id"));
        if (lookup && id_) {
            return *id_;
        }
        return {};
    }
    BridgeValue staticField(const std::string&, const std::string&) override { return {}; }
    BridgeObject currentActivity() override { return activity_; }

  private:
    std::optional<std::string> id_;
    BridgeObject activity_{1, "activity"};
};

class DeviceIdPageTest : public RuntimeTest {
  protected:
    // The page's label after its start, on a bridge to `system`.
    std::string shownId(std::unique_ptr<PhoneSystem> system) {
        // A null system picks the bridge made without a phone.
        bridge = system ? &runtime->addService<PhoneBridge>(std::move(system))
                        : &runtime->addService<PhoneBridge>();
        TextLabel* label = nullptr;
        {
            // The build ends with this block, so the Dummy has its label before the frame below
            // runs.
            World::Build build(world());
            SceneObject& page = world().create("DeviceIdPage");
            label = &page.add<TextLabel>("unchanged");
            page.add<Dummy>().id = label;
        }
        runtime->runFrames(1);
        return label->text;
    }

    // Null until shownId sets it, so a test reads it after that call.
    PhoneBridge* bridge = nullptr;
};

TEST_F(DeviceIdPageTest, ShowsTheSecureSettingsIdOnThePhone) {
    EXPECT_EQ(shownId(std::make_unique<FakePhone>("9774d56d682e549c")), "9774d56d682e549c");
}

TEST_F(DeviceIdPageTest, ShowsAnEmptyTextWhenThePhoneHasNoId) {
    EXPECT_EQ(shownId(std::make_unique<FakePhone>(std::nullopt)), "");
}

// Both signs are needed: the label keeps its first text and the bridge recorded no call.
TEST_F(DeviceIdPageTest, SkipsTheLookupOffThePhone) {
    EXPECT_EQ(shownId(nullptr), "unchanged");
    EXPECT_TRUE(bridge->calls().empty());
}

}  // namespace
}  // namespace quorvik::test
