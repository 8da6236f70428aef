#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "shared/rewards/RewardChest.h"

namespace quorvik {

class ClassInfo;
class SceneObject;
class TextLabel;

// The daily reward chest of the racer's menu: a day's wait (set in the scene) between claims.
class chest : public Behaviour {
  public:
    static void describe(ClassInfo& c);
    static constexpr ChestKind kKind{"DailyRewards", 2};

    // The reward chosen on this class of chest in this run: "life" or "daimonds".
    static inline std::string lifesandcoins;

    std::uint64_t lastopenchest = 0;
    float mswait = 0.0f;
    Handle<SceneObject> coins;
    Handle<SceneObject> life;
    Handle<SceneObject> claimBtn;
    Handle<SceneObject> chestButton;
    Handle<TextLabel> timetext;
    std::vector<std::string> UnSelectedImages;
    std::vector<std::string> SelectedImages;

    void onStarted() override { RewardChest::start(*this); }
    void onFrame() override { RewardChest::frame(*this); }

    void chestClick() { RewardChest::chestClick(*this); }
    void OnSelectLife() { RewardChest::select(*this, RewardChest::kLife); }
    void OnSelectCoins() { RewardChest::select(*this, RewardChest::kDiamonds); }
    void OnClickClaimBtn() { RewardChest::claim(*this); }
    void readyReward() { RewardChest::readyReward(*this); }
};

}  // namespace quorvik
