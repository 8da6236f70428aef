#include "scenes/AdPlacement.h"

#include <string>

#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"
#include "scenes/SceneKit.h"
#include "services/OfflineAds.h"
#include "services/RewardedVideoAdScene.h"
#include "services/SceneAds.h"

namespace quorvik {

namespace {

// An adapter's status label, hidden from the player. It is on no canvas of its own: the games
// take the first canvas they find for the scene's, and these survive every load.
Handle<TextLabel> hiddenStatusLabel(World& w, SceneObject& adapter) {
    TextLabel& label = SceneKit::label(w, "StatusLabel", adapter, {0.0f, -700.0f}, "", 36.0f);
    label.object().setActive(false);
    return &label;
}

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

}  // namespace

void AdPlacement::dropPlayScene(World& w) {
    SceneKit::object(w, "SceneAds").add<SceneAds>();
    racerLevel(w);

    auto& house = SceneKit::object(w, "OfflineAds").add<OfflineAds>();
    // The front end paints each "house_ad_N" picture at start, numbered on its face.
    house.topAppsFullScreen = numbered("house_ad_", OfflineAds::kFullScreenPictures);
}

void AdPlacement::racerLevel(World& w) {
    SceneObject& rewarded = SceneKit::object(w, "RewardedVideoAdScene");
    rewarded.add<RewardedVideoAdScene>().statusLabel = hiddenStatusLabel(w, rewarded);
}

}  // namespace quorvik
