/*
 * Checks that phone-style calls made through the bridge are recorded as text, and that only a
 * complete plain-text share intent becomes a desktop share. The share helper builds the intent
 * call by call, and the tests then read back the recorded calls, the shares, the log and the
 * clipboard. The fixture swaps in a clipboard that writes to a vector the test owns, so this has
 * to happen before the first share. A device id lookup off Android is expected to give null and a
 * log line.
 */
#include "platform/bridge/PhoneBridge.h"

#include "platform/bridge/DesktopPhoneSystem.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

constexpr const char* kIntent = "android.content.Intent";

// The bridge takes ownership of the clipboard, so the texts go to a borrowed vector that the test
// can still read. That vector must outlive every setText call.
class RecordingClipboard : public Clipboard {
  public:
    explicit RecordingClipboard(std::vector<std::string>& texts) : texts_(texts) {}
    void setText(std::string_view text) override { texts_.emplace_back(text); }

  private:
    std::vector<std::string>& texts_;
};

// The app's plain-text share through the system classes, step by step; a step can be left out
// or changed to build an incomplete intent.
struct ShareSteps {
    bool setAction = true;
    std::string type = "text/plain";
    bool putText = true;
    // When false, startActivity is still called, but with the body string in place of the intent.
    bool startWithIntent = true;
};

// Every constant is read through staticField, which is recorded as a call of its own, so a full
// share leaves ten records. Leaving out a step drops its constant read as well.
void share(PhoneBridge& bridge, const std::string& subject, const std::string& body,
           const ShareSteps& steps = {}) {
    const BridgeObject intent = bridge.newObject(kIntent);
    if (steps.setAction) {
        bridge.callMethod(intent, "setAction", {bridge.staticField(kIntent, "ACTION_SEND")});
    }
    bridge.callMethod(intent, "setType", {steps.type});
    bridge.callMethod(intent, "putExtra", {bridge.staticField(kIntent, "EXTRA_SUBJECT"), subject});
    if (steps.putText) {
        bridge.callMethod(intent, "putExtra", {bridge.staticField(kIntent, "EXTRA_TEXT"), body});
    }
    const BridgeObject activity = bridge.currentActivity();
    // The two choices have different types, so both are wrapped in BridgeValue to give the
    // conditional one type.
    bridge.callMethod(activity, "startActivity",
                      {steps.startWithIntent ? BridgeValue(intent) : BridgeValue(body)});
}

class PhoneBridgeTest : public RuntimeTest {
  protected:
    PhoneBridgeTest() {
        // The clipboard vector is already constructed when this body runs, so the recorder can
        // bind to it here.
        bridge = &runtime->addService<PhoneBridge>();
        bridge->setClipboard(std::make_unique<RecordingClipboard>(clipboard));
    }

    std::vector<std::string> callTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : bridge->calls()) {
            texts.push_back(call.text());
        }
        return texts;
    }

    std::vector<std::string> clipboard;
    PhoneBridge* bridge = nullptr;
};

TEST_F(PhoneBridgeTest, ShareSequenceIsRecordedAndBecomesADesktopShare) {
    share(*bridge, "Quorvik", "https://example.com/store/quorvik");

    // A constant comes back as a string holding its own full name, hence the quotes in setAction.
    // The activity prints as #1 although it is asked for after intent #2, so these numbers don't
    // follow call order.
    const std::vector<std::string> expected{
        "new android.content.Intent()",
        "android.content.Intent.ACTION_SEND",
        "<android.content.Intent#2>.setAction(\"android.content.Intent.ACTION_SEND\")",
        "<android.content.Intent#2>.setType(\"text/plain\")",
        "android.content.Intent.EXTRA_SUBJECT",
        "<android.content.Intent#2>.putExtra(\"android.content.Intent.EXTRA_SUBJECT\", "
        "\"Quorvik\")",
        "android.content.Intent.EXTRA_TEXT",
        "<android.content.Intent#2>.putExtra(\"android.content.Intent.EXTRA_TEXT\", "
        "\"https://example.com/store/quorvik\")",
        "current activity",
        "<current activity#1>.startActivity(<android.content.Intent#2>)",
    };
    EXPECT_EQ(callTexts(), expected);
    EXPECT_EQ(bridge->shares(),
              (std::vector<ShareRecord>{{"Quorvik", "https://example.com/store/quorvik"}}));
    // Only the body reaches the clipboard; the subject stays in the share record.
    EXPECT_EQ(clipboard, std::vector<std::string>{"https://example.com/store/quorvik"});
    EXPECT_TRUE(Log::contains(
        "Desktop share: subject \"Quorvik\", body \"https://example.com/store/quorvik\""));

    // A second share is a second intent and a second desktop share.
    share(*bridge, "Orvanta", "https://example.com/store/orvanta");
    // Stops the test here if the second share is absent, since the next line indexes it.
    ASSERT_EQ(bridge->shares().size(), 2u);
    EXPECT_EQ(bridge->shares()[1], (ShareRecord{"Orvanta", "https://example.com/store/orvanta"}));
}

TEST_F(PhoneBridgeTest, IncompleteShareIntentSharesNothing) {
    struct Case {
        const char* name;
        ShareSteps steps;
    };
    // Each case changes one step and keeps the other defaults, so that step alone accounts for the
    // missing share.
    const Case cases[] = {
        {"no action", {.setAction = false}},
        {"not plain text", {.type = "image/png"}},
        {"no text", {.putText = false}},
        {"activity started with a text, not the intent", {.startWithIntent = false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        share(*bridge, "Quorvik", "https://example.com/store/quorvik", c.steps);
    }
    // All four cases ran on the same bridge, so one share from any of them fails here.
    EXPECT_TRUE(bridge->shares().empty());
    EXPECT_TRUE(clipboard.empty());
}

TEST_F(PhoneBridgeTest, DeviceIdLookupReportsNotOnAndroid) {
    EXPECT_FALSE(bridge->isAndroid());
    // The null result is passed on as an argument below, where the record prints it as null.
    const BridgeValue resolver =
        bridge->callMethod(bridge->currentActivity(), "getContentResolver");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(resolver));
    const BridgeValue id = bridge->callStatic("android.provider.Settings$Secure", "getString",
                                              {resolver, std::string("android_id")});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(id));
    EXPECT_TRUE(Log::contains(
        "Phone bridge: android.provider.Settings$Secure.getString is not available: not on "
        "Android"));
    EXPECT_EQ(bridge->calls().back().text(),
              "android.provider.Settings$Secure.getString(null, \"android_id\")");
}

}  // namespace
}  // namespace quorvik::test
