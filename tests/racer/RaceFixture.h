#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {
class Collider;
class playerBIKEControl;
class GamePlayController;
class ScriptedInputSource;
}  // namespace quorvik

namespace quorvik::test {

// The whole app runtime, headless at 60 frames per second, launched the way the app starts
// (scene 0 with its survivors) and with a racer level loaded and started. The class-wide
// values of the race are put back to their app-start values first, since tests share them.
class RaceFixture : public ::testing::Test {
  protected:
    RaceFixture();
    ~RaceFixture() override;

    // Loads the level (build index 2 to 5) and runs the two frames that start it.
    void loadLevel(int index = 2, std::uint64_t seed = 1);
    void frames(int count) { runtime->runFrames(static_cast<std::uint64_t>(count)); }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    SceneObject& object(std::string_view name);
    playerBIKEControl& rider();
    GamePlayController& race();
    Collider& riderCollider();
    ScriptedInputSource& hands();
    // A copy of a template placed at a world position, alive at once.
    SceneObject& place(const std::string& templateName, const Vec3& at);
    int countNamed(std::string_view name) const;

    std::unique_ptr<Runtime> runtime;
};

}  // namespace quorvik::test
