/*
 * Turns its object to a yaw of a whole degree from 0 to 359 on enabling and again on disabling,
 * zeroing pitch and roll.
 */
#include "drop/run/Power.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void Power::describe(ClassInfo&) {}

void Power::onEnabled() {
    turnToRandomHeading();
}

void Power::onDisabled() {
    turnToRandomHeading();
}

void Power::turnToRandomHeading() {
    const float heading = static_cast<float>(random().range(0, 360));
    transform().setEulerAngles({0.0f, heading, 0.0f});
}

}  // namespace quorvik
