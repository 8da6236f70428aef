/*
 * Registers the hourly chest through the field and operation list that RewardChest shares.
 */
#include "shared/rewards/HourlyRewards.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace quorvik {

void HourlyRewards::describe(ClassInfo& c) {
    RewardChest::describe<HourlyRewards>(c);
}

}  // namespace quorvik
