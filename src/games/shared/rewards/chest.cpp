/*
 * Registers the daily chest through the list that RewardChest shares.
 */
#include "shared/rewards/chest.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace quorvik {

void chest::describe(ClassInfo& c) {
    RewardChest::describe<chest>(c);
}

}  // namespace quorvik
