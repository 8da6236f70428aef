/*
 * Uses being switched off as the signal to start the race: onEnabled deactivates its own object,
 * and onDisabled passes the start on to the controller. The saved count decides whether the object
 * is kept or destroyed.
 */
#include "racer/TiltTuto.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "racer/GamePlayController.h"
#include "racer/RacerData.h"

namespace quorvik {

namespace {

constexpr int kTutorialRaces = 3;

}  // namespace

void TiltTuto::describe(ClassInfo& c) {
    c.field("description", &TiltTuto::description)
        .field("originalScale", &TiltTuto::originalScale)
        .field("controller", &TiltTuto::controller);
}

void TiltTuto::onEnabled() {
    // Switching off starts the race (see onDisabled), so the tutorial is never seen.
    object().setActive(false);
    // Counts 0, 1 and 2 are saved as 1, 2 and 3; from 3 on nothing is written and the object is
    // destroyed.
    const int shown = RacerData::getInt(RacerData::kTiltPlayTimes);
    if (shown < kTutorialRaces) {
        transform().setLocalScale(Vec3::one());
        RacerData::setInt(RacerData::kTiltPlayTimes, shown + 1);
    } else {
        world().destroy(object());
    }
    if (SceneObject* picture = description.get()) {
        // Read before the scale is zeroed, or the picture's real size would be lost.
        originalScale = picture->transform().localScale();
        picture->transform().setLocalScale(Vec3::zero());
    }
}

void TiltTuto::onDisabled() {
    // A controller that is gone or already due for destruction must not be told to start a race.
    if (GamePlayController* race = controller.get();
        race != nullptr && !race->isDestroyRequested()) {
        race->OnGameStart();
    }
}

}  // namespace quorvik
