#include "app/demo/NoviceHand.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvik {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWidth = 1080.0f;
}  // namespace

// A new goal is answered only after the reaction time, and a stroke then travels about the
// asked distance (off by its error), in more than one frame.
TEST(NoviceHandTest, AnswersAGoalAfterTheReactionTimeWithOneInexactStroke) {
    NoviceHand hand(7);
    double now = 0.0;
    float moved = 0.0f;
    int frames = 0;
    for (; now < NoviceHand::kReactionSeconds - 0.5 * kFrame; now += kFrame) {
        EXPECT_EQ(hand.step(300.0f, 10.0f, -8.0f, now, kFrame, kWidth), 0.0f) << now;
    }
    for (; frames < 120; ++frames, now += kFrame) {
        const float m = hand.step(300.0f - moved, 10.0f, -8.0f, now, kFrame, kWidth);
        if (m == 0.0f && moved != 0.0f) {
            break;
        }
        moved += m;
    }
    EXPECT_GT(frames, 1);
    EXPECT_GT(moved, 100.0f);
    EXPECT_LT(moved, 500.0f);
    EXPECT_NE(moved, 300.0f);
    // Within the tolerance it holds still.
    for (int i = 0; i < 60; ++i, now += kFrame) {
        EXPECT_EQ(hand.step(5.0f, 10.0f, -8.0f, now, kFrame, kWidth), 0.0f);
    }
}

}  // namespace quorvik
