/*
 * Reads seconds once, at start, to schedule the object's destruction, so the value must be set by
 * then.
 */
#include "racer/road/TimedRemoval.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/World.h"

namespace quorvik {

void TimedRemoval::describe(ClassInfo& c) {
    c.field("seconds", &TimedRemoval::seconds);
}

void TimedRemoval::onStarted() {
    world().destroy(object(), seconds);
}

}  // namespace quorvik
