#include "racer/scenes/AdPlacement.h"

#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"
#include "racer/scenes/SceneKit.h"
#include "shared/services/RewardedVideoAdScene.h"

namespace quorvik {

namespace {

// An adapter's status label, hidden from the player. It is on no canvas of its own: the games
// take the first canvas they find for the scene's, and these survive every load.
Handle<TextLabel> hiddenStatusLabel(World& w, SceneObject& adapter) {
    TextLabel& label = SceneKit::label(w, "StatusLabel", adapter, {0.0f, -700.0f}, "", 36.0f);
    label.object().setActive(false);
    return &label;
}

}  // namespace

void AdPlacement::racerLevel(World& w) {
    SceneObject& rewarded = SceneKit::object(w, "RewardedVideoAdScene");
    rewarded.add<RewardedVideoAdScene>().statusLabel = hiddenStatusLabel(w, rewarded);
}

}  // namespace quorvik
