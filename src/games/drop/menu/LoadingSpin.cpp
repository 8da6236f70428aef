/*
 * Turns an icon every frame while a routine waits and then loads the chosen level asynchronously,
 * so the wait does not stop the turning.
 */
#include "drop/menu/LoadingSpin.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "shared/RacerLevelChoice.h"

namespace quorvik {

namespace {
constexpr double kLoadDelay = 1.0;
}  // namespace

void LoadingSpin::describe(ClassInfo& c) {
    c.field("rotationDirection", &LoadingSpin::rotationDirection).op("Start", &LoadingSpin::Start);
}

void LoadingSpin::onStarted() {
    startRoutine(Start());
}

void LoadingSpin::onFrame() {
    // Scaled by frame time, so 90 degrees per second turns 1.5 degrees in a 1/60 second frame.
    transform().rotate(rotationDirection * time().frameTime());
}

Routine LoadingSpin::Start() {
    co_await waitSeconds(kLoadDelay);
    scenes().loadAsync(RacerLevelChoice::levelName);
}

}  // namespace quorvik
