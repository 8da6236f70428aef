#include <gtest/gtest.h>

#include "frontend/gl/ParticleSystem.h"
#include "platform/render/ParticleEffect.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

using ParticleSystemTest = RuntimeTest;

// A burst asked for in a frame is made once, in that frame's update; an effect with no rate makes
// nothing else, and a puff with a duration stops adding particles once it has run out. (Moving
// and drawing need no GL here: only init() and draw() do.)
TEST_F(ParticleSystemTest, BurstsAreMadeOnceAndPuffsEnd) {
    constexpr float kStep = 1.0f / 60.0f;
    SceneObject& ball = world().create("ball");
    auto& sparks = ball.add<ParticleEffect>();
    sparks.particlesPerSecond = 0.0f;
    sparks.particleLifetime = 5.0f;
    sparks.moveWithObject = true;
    ParticleSystem system;
    runtime->frame();
    system.update(world(), kStep);
    EXPECT_EQ(system.count(), 0u) << "no rate, no burst asked for";

    sparks.emit(24);
    system.update(world(), kStep);
    EXPECT_EQ(system.count(), 24u);
    ball.transform().setPosition({0, -5, 0});
    runtime->frame();
    system.update(world(), kStep);
    EXPECT_EQ(system.count(), 24u) << "the burst is not made again the frame after";

    sparks.stop();
    runtime->frame();
    system.update(world(), kStep);
    sparks.particlesPerSecond = 60.0f;
    sparks.duration = 0.25f;
    sparks.play();
    for (int i = 0; i < 60; ++i) {
        runtime->frame();
        system.update(world(), kStep);
    }
    // 18 thrown out at the start and about one a frame for a quarter of a second.
    EXPECT_GE(system.count(), 24u + 18u + 14u);
    EXPECT_LE(system.count(), 24u + 18u + 16u);
}

}  // namespace
}  // namespace quorvik::test
