/*
 * Recycles a platform set that enters the trigger: it zeroes the gap counters of the set's rings,
 * hands the collider to GameManager::ResetPlatform, then gives the banana holders new headings.
 * The counters must be zeroed before the segments roll again, since each roll adds to them.
 */
#include "drop/run/PullPlatforms.h"

#include "drop/run/GameManager.h"
#include "drop/run/RotateSet.h"
#include "drop/run/SetPositionCoins.h"
#include "drop/run/WheelHandler.h"
#include "platform/core/ClassInfo.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void PullPlatforms::describe(ClassInfo& c) {
    c.field("leafs", &PullPlatforms::leafs).field("diamons", &PullPlatforms::diamons);
}

void PullPlatforms::onTriggerBegin(Collider& other) {
    SceneObject& set = other.object();
    if (!set.compareTag("Platform")) {
        return;
    }
    // The rings count their twelve segments afresh during the re-roll that follows.
    leafs.clear();
    for (WheelHandler* ring : set.getInChildren<WheelHandler>(true)) {
        // RingController forces a gap when the count equals 12 exactly; without this reset a
        // second pass would count 13 to 24 and miss it.
        ring->checkGap = 0;
        ring->notFountGap = 0;
        leafs.emplace_back(ring);
    }
    if (GameManager* manager = GameManager::instance().get()) {
        manager->ResetPlatform(other);
    }
    // A set without the flag leaves diamons as the last flagged set filled it.
    const RotateSet* root = set.get<RotateSet>();
    if (root == nullptr || !root->DiamondAvailable) {
        return;
    }
    diamons.clear();
    for (SetPositionCoins* holder : set.getInChildren<SetPositionCoins>(true)) {
        holder->ResetPosition();
        diamons.emplace_back(holder);
    }
}

}  // namespace quorvik
