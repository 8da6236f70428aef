/*
 * Assembles an Android send intent one bridge call at a time and starts it from the current
 * activity; the hub and drop-menu entries differ only in the subject and store page they pass to
 * the common routine.
 */
#include "shared/services/ShareIntent.h"

#include "platform/bridge/PhoneBridge.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/BuildSettings.h"

namespace quorvik {

namespace {

constexpr const char* kIntentClass = "android.content.Intent";

}  // namespace

void ShareIntent::share(Runtime& runtime, const std::string& subject, const std::string& body) {
    PhoneBridge* bridge = runtime.service<PhoneBridge>();
    if (bridge == nullptr) {
        Log::warning("Share: this run has no phone bridge; nothing is shared");
        return;
    }
    const BridgeObject intent = bridge->newObject(kIntentClass);
    // The action and the extra keys are read from the Intent class's own static fields, so their
    // string values are not repeated here. Type, subject and text must all be set before
    // startActivity hands the intent over.
    bridge->callMethod(intent, "setAction", {bridge->staticField(kIntentClass, "ACTION_SEND")});
    bridge->callMethod(intent, "setType", {std::string("text/plain")});
    bridge->callMethod(intent, "putExtra",
                       {bridge->staticField(kIntentClass, "EXTRA_SUBJECT"), subject});
    bridge->callMethod(intent, "putExtra", {bridge->staticField(kIntentClass, "EXTRA_TEXT"), body});
    bridge->callMethod(bridge->currentActivity(), "startActivity", {intent});
}

void ShareIntent::shareFromHub(Runtime& runtime) {
    share(runtime, kHubSubject, BuildSettings::kAppStorePage);
}

void ShareIntent::shareFromDropMenu(Runtime& runtime) {
    share(runtime, kDropMenuSubject, BuildSettings::kDropStorePage);
}

}  // namespace quorvik
