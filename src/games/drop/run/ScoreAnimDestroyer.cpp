/*
 * Offers DestroyScoreAnim as a named operation that destroys the parent of its own object, and
 * does nothing when there is no parent.
 */
#include "drop/run/ScoreAnimDestroyer.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void ScoreAnimDestroyer::describe(ClassInfo& c) {
    c.op("DestroyScoreAnim", &ScoreAnimDestroyer::DestroyScoreAnim);
}

void ScoreAnimDestroyer::DestroyScoreAnim() {
    if (SceneObject* parent = object().parent()) {
        world().destroy(*parent);
    }
}

}  // namespace quorvik
