/*
 * Guards a flag in the session state that these vehicles share. The first to start claims it and
 * notes so in holdsFlag_; a later one finds it set and destroys itself. The claim ends when the
 * holder goes out of view behind the rider or is destroyed.
 */
#include "racer/road/JustOneHeavyVechileOnScene.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/World.h"
#include "racer/RacerSession.h"
#include "racer/playerBIKEControl.h"

namespace quorvik {

namespace {

constexpr float kCleanUpDelay = 1.0f;

}  // namespace

void JustOneHeavyVechileOnScene::describe(ClassInfo& c) {
    c.staticField("isHeavyVechileOnScene", &JustOneHeavyVechileOnScene::isHeavyVechileOnScene);
}

void JustOneHeavyVechileOnScene::onStarted() {
    if (!isHeavyVechileOnScene()) {
        isHeavyVechileOnScene() = true;
        holdsFlag_ = true;
        return;
    }
    world().destroy(object());
}

void JustOneHeavyVechileOnScene::onBecameHidden() {
    if (transform().position().z < playerBIKEControl::thisPosition().z) {
        world().destroy(object(), kCleanUpDelay);
        isHeavyVechileOnScene() = false;
        // Cleared now because removal comes a second later: by then a new vehicle may hold the
        // flag, and onDestroyed must not clear it.
        holdsFlag_ = false;
    }
}

void JustOneHeavyVechileOnScene::onDestroyed() {
    // A heavy vehicle removed another way (spawned into another vehicle) must not keep the
    // road closed to heavy vehicles.
    if (holdsFlag_) {
        isHeavyVechileOnScene() = false;
    }
}

bool& JustOneHeavyVechileOnScene::isHeavyVechileOnScene() {
    return RacerSession::current().kept.isHeavyVechileOnScene;
}

}  // namespace quorvik
