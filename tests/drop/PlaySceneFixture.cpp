/*
 * Starts the app runtime on a fixed clock for the scene tests and gives them lookups into the
 * loaded scene. Loading the play scene launches the app first if needed, and the ring helpers
 * build on each other, from segments to gaps to a count.
 */
#include "drop/PlaySceneFixture.h"

#include <stdexcept>
#include <string>

#include "app/AppRuntime.h"
#include "drop/run/RingController.h"
#include "drop/run/WheelHandler.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/FixedClock.h"

namespace quorvik::test {

PlaySceneFixture::PlaySceneFixture() {
    Log::setConsoleEnabled(false);
    // Cleared before the runtime is created, so log checks see only messages from this test's own
    // runtime.
    Log::clearMemory();
    runtime = AppRuntime::create(std::make_unique<FixedClock>(), 1, AppRuntime::Settings{});
}

void PlaySceneFixture::launch() {
    if (!launched_) {
        launched_ = true;
        runtime->loadNow(0);
    }
}

void PlaySceneFixture::loadPlayScene(std::uint64_t seed) {
    launch();
    // Reseeded after the launch and before the load, so random draws made by scene 0 cannot shift
    // the play scene's rolls.
    runtime->random().reseed(seed);
    runtime->scenes().load("GamePlay");
    frames(2);
}

void PlaySceneFixture::setFrameSeconds(double seconds) {
    // With any other kind of clock the call has no effect.
    if (auto* clock = dynamic_cast<FixedClock*>(&runtime->clock())) {
        clock->setStep(seconds);
    }
}

SceneObject& PlaySceneFixture::object(std::string_view name) {
    SceneObject* o = runtime->world().find(name);
    if (o == nullptr) {
        // The test framework reports the exception as this test's failure.
        throw std::runtime_error("no active object named " + std::string(name));
    }
    return *o;
}

std::vector<SceneObject*> PlaySceneFixture::sets() {
    std::vector<SceneObject*> out;
    for (int i = 0; i < 10; ++i) {
        // The lookup throws for an inactive set, so call this before switching sets off.
        out.push_back(&object("Set" + std::to_string(i)));
    }
    return out;
}

Collider& PlaySceneFixture::colliderOf(SceneObject& set) {
    return *set.get<BoxCollider>();
}

std::vector<RingController*> PlaySceneFixture::segmentsOf(const WheelHandler& ring) {
    return ring.object().getInChildren<RingController>(true);
}

bool PlaySceneFixture::isGap(const RingController& segment) {
    const auto* renderer = segment.object().get<MeshRenderer>();
    // A segment without a renderer does not count as a gap.
    return renderer != nullptr && !renderer->enabled();
}

int PlaySceneFixture::gapCount(const WheelHandler& ring) {
    int gaps = 0;
    for (const RingController* s : segmentsOf(ring)) {
        gaps += isGap(*s) ? 1 : 0;
    }
    return gaps;
}

}  // namespace quorvik::test
