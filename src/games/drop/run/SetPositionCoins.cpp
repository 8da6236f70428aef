/*
 * Yaws a holder to a whole degree from 0 to 359, at start and again when PullPlatforms recycles a
 * set flagged DiamondAvailable; only the start draw is stored.
 */
#include "drop/run/SetPositionCoins.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void SetPositionCoins::describe(ClassInfo& c) {
    c.field("randPos", &SetPositionCoins::randPos)
        .op("ResetPosition", &SetPositionCoins::ResetPosition);
}

void SetPositionCoins::onStarted() {
    randPos = static_cast<float>(random().range(0, 360));
    transform().setEulerAngles({0.0f, randPos, 0.0f});
}

void SetPositionCoins::ResetPosition() {
    transform().setEulerAngles({0.0f, static_cast<float>(random().range(0, 360)), 0.0f});
}

}  // namespace quorvik
