/*
 * Counts frame time down and, once past the limit, runs the ad chain before asking for the hub.
 */
#include "drop/menu/loading.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/AdChains.h"

namespace quorvik {

void loading::describe(ClassInfo& c) {
    c.field("timer", &loading::timer);
}

void loading::onFrame() {
    timer -= time().frameTime();
    // From the default 10 this takes about 4 seconds, not 10.
    if (timer >= kMoveOnBelow) {
        return;
    }
    AdChains::loadingChain(runtime());
    scenes().load(GameScenes::kHub);
}

}  // namespace quorvik
