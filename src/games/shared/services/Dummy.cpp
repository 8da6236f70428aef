/*
 * Reads one Android setting through the phone bridge at start and writes it to a label; a separate
 * operation loads the play scene.
 */
#include "shared/services/Dummy.h"

#include <string>

#include "platform/bridge/PhoneBridge.h"
#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/TextLabel.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

void Dummy::describe(ClassInfo& c) {
    c.field("id", &Dummy::id).op("GamePlayUi", &Dummy::GamePlayUi);
}

void Dummy::onStarted() {
    PhoneBridge* bridge = runtime().service<PhoneBridge>();
    if (bridge == nullptr || !bridge->isAndroid()) {
        return;
    }
    // The settings call takes the activity's content resolver as its first argument, so it is
    // fetched first.
    const BridgeValue resolver =
        bridge->callMethod(bridge->currentActivity(), "getContentResolver");
    const BridgeValue value = bridge->callStatic("android.provider.Settings$Secure", "getString",
                                                 {resolver, std::string("android_id")});
    // When the bridge returns something other than a string, get_if gives null and the label is
    // emptied, not left with its old text.
    const std::string* text = std::get_if<std::string>(&value);
    if (TextLabel* label = id.get()) {
        label->text = text != nullptr ? *text : std::string();
    }
}

void Dummy::GamePlayUi() {
    scenes().load(GameScenes::kDropPlay);
}

}  // namespace quorvik
