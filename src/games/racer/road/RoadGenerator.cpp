/*
 * Moves the partner block when the rider enters this one, then ignores further entries until a
 * delayed call to SwitchRoadBlocks clears justOnce. The end of the game cancels that delayed call.
 * The block count lives in the session and supplies the partner's new name.
 */
#include "racer/road/RoadGenerator.h"

#include <string>

#include "platform/core/ClassInfo.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "racer/RacerSession.h"
#include "racer/playerBIKEControl.h"

namespace quorvik {

namespace {

constexpr float kRearmSeconds = 0.5f;

}  // namespace

void RoadGenerator::describe(ClassInfo& c) {
    c.field("justOnce", &RoadGenerator::justOnce)
        .staticField("roadBlockCount", &RoadGenerator::roadBlockCount)
        .field("otherRoadBlock", &RoadGenerator::otherRoadBlock)
        .field("BlockDistance", &RoadGenerator::BlockDistance)
        .op("SwitchRoadBlocks", &RoadGenerator::SwitchRoadBlocks)
        .op("cancelDestroy", &RoadGenerator::cancelDestroy);
}

void RoadGenerator::onEnabled() {
    gameEndToken_ = playerBIKEControl::gameEnded.subscribe([this] { cancelDestroy(); });
}

void RoadGenerator::onDisabled() {
    playerBIKEControl::gameEnded.unsubscribe(gameEndToken_);
}

void RoadGenerator::onTriggerBegin(Collider& other) {
    SceneObject* partner = otherRoadBlock.get();
    if (justOnce || partner == nullptr ||
        other.object().tag().find("Player") == std::string::npos) {
        return;
    }
    partner->setName("road" + std::to_string(roadBlockCount()));
    ++roadBlockCount();
    // With unrotated blocks 100 long and BlockDistance 200, a partner at z 0 lands at z 200, just
    // beyond this block at z 100.
    partner->transform().translate({0.0f, 0.0f, BlockDistance}, Space::Self);
    justOnce = true;
    callLater("SwitchRoadBlocks", kRearmSeconds);
}

void RoadGenerator::SwitchRoadBlocks() {
    justOnce = false;
}

void RoadGenerator::cancelDestroy() {
    // If the half second is still running, justOnce stays true and this block no longer moves its
    // partner.
    cancelCalls();
}

int& RoadGenerator::roadBlockCount() {
    return RacerSession::current().kept.roadBlockCount;
}

}  // namespace quorvik
