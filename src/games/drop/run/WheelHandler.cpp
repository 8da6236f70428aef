/*
 * Registers the two gap counters by name; PullPlatforms zeroes them and the ring's RingController
 * segments update them.
 */
#include "drop/run/WheelHandler.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void WheelHandler::describe(ClassInfo& c) {
    c.field("checkGap", &WheelHandler::checkGap).field("notFountGap", &WheelHandler::notFountGap);
}

}  // namespace quorvik
