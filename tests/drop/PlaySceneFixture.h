#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {
class Collider;
class RingController;
class WheelHandler;
}  // namespace quorvik

namespace quorvik::test {

// The whole app runtime, headless at 60 frames per second, with the play scene loaded and
// started the way a launch does it: scene 0 first (its survivors, the audio keeper), then
// "GamePlay" by name. A load costs some milliseconds under the sanitizers, so tests load once
// and run their cases on the same scene where the cases allow it.
class PlaySceneFixture : public ::testing::Test {
  protected:
    PlaySceneFixture();

    // Loads scene 0 with its survivors, as a launch does (once).
    void launch();
    // Reseeds the app's generator, loads "GamePlay" and runs the two frames that start it.
    void loadPlayScene(std::uint64_t seed = 1);
    void frames(int count) { runtime->runFrames(static_cast<std::uint64_t>(count)); }
    // The length of the following frames (1/60 s until changed): long frames get through
    // seconds of game time in a few frames where only timers matter.
    void setFrameSeconds(double seconds);

    // The active object named `name`; the test fails when there is none.
    SceneObject& object(std::string_view name);
    template <typename T>
    T& component(std::string_view name) {
        T* c = object(name).get<T>();
        if (c == nullptr) {
            throw std::runtime_error("no such component on " + std::string(name));
        }
        return *c;
    }

    // The platform sets "Set0".."Set9" from the top of the stack down.
    std::vector<SceneObject*> sets();
    // The set's own collider, the one the puller sees.
    static Collider& colliderOf(SceneObject& set);
    // The segments of one ring, in slot order.
    static std::vector<RingController*> segmentsOf(const WheelHandler& ring);
    static bool isGap(const RingController& segment);
    static int gapCount(const WheelHandler& ring);

    std::unique_ptr<Runtime> runtime;

  private:
    bool launched_ = false;
};

}  // namespace quorvik::test
