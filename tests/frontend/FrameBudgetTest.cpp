#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "frontend/FrameBudget.h"

namespace quorvik {
namespace {

using Measure = FrameBudget::Measure;

// A GPU whose frame time follows what the budget chose: the world's pixels cost `world` at
// scale 1 and go with the scale's square, the effects `effects` at full quality (half of it
// a step down, a quarter two steps down, nothing off), the rest `fixed`.
struct Gpu {
    double world = 0.0;
    double effects = 0.0;
    double fixed = 0.002;

    double frame(const FrameBudget& b) const {
        const double s = b.scale();
        static constexpr double kEffectShare[] = {1.0, 0.5, 0.25, 0.0};
        return fixed + world * s * s + effects * s * s * kEffectShare[b.effectReduction()];
    }
};

struct Change {
    double at;
    float scale;
    int effects;
};

// Frames as the GPU gives them for `seconds`, from `start`; every change the budget makes.
std::vector<Change> play(FrameBudget& budget, const std::function<double()>& frame, double seconds,
                         double start = 0.0) {
    std::vector<Change> changes;
    double now = start;
    while (now < start + seconds) {
        const float scale = budget.scale();
        const int effects = budget.effectReduction();
        const double took = frame();
        now += took;
        budget.addFrame(took, now);
        if (budget.scale() != scale || budget.effectReduction() != effects) {
            changes.push_back({now, budget.scale(), budget.effectReduction()});
        }
    }
    return changes;
}

std::vector<Change> play(FrameBudget& budget, const Gpu& gpu, double seconds, double start = 0.0) {
    return play(
        budget, [&] { return gpu.frame(budget); }, seconds, start);
}

FrameBudget workBudget() {
    return FrameBudget({Measure::Work, 1.0 / 60.0, 3});
}

// A GPU far too slow: the scale goes down 0.05 a second to 0.5, then the effects step down
// and off, one step a second at most, and there it stays.
TEST(FrameBudgetTest, StepsDownOnceASecondToTheFloorThenTheEffects) {
    FrameBudget budget = workBudget();
    const std::vector<Change> changes = play(budget, Gpu{0.060, 0.020}, 30.0);
    ASSERT_EQ(changes.size(), 13u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_GE(changes[i].at - changes[i - 1].at, 1.0);
        }
        const float expected = i < 10 ? 1.0f - 0.05f * static_cast<float>(i + 1) : 0.5f;
        EXPECT_NEAR(changes[i].scale, expected, 1e-5);
        EXPECT_EQ(changes[i].effects, i < 10 ? 0 : static_cast<int>(i) - 9);
    }
    EXPECT_EQ(budget.effectReduction(), 3);
}

// Where the scene fits, nothing changes; where it needs a smaller picture, the scale settles at
// the largest that fits and holds there: no pumping between two sizes.
TEST(FrameBudgetTest, SettlesWhereTheFrameFitsAndHolds) {
    struct Case {
        Gpu gpu;
        float settled;
    };
    for (const Case& c :
         {Case{{0.010, 0.003}, 1.0f}, Case{{0.020, 0.005}, 0.75f}, Case{{0.030, 0.010}, 0.6f}}) {
        SCOPED_TRACE(c.settled);
        FrameBudget budget = workBudget();
        play(budget, c.gpu, 20.0);
        EXPECT_NEAR(budget.scale(), c.settled, 1e-5);
        EXPECT_EQ(budget.effectReduction(), 0);
        EXPECT_TRUE(play(budget, c.gpu, 120.0, 20.0).empty()) << "held for two minutes";
        EXPECT_LE(c.gpu.frame(budget), 1.0 / 60.0);
    }
}

// When the load goes (a lighter scene), the effects come back first, then the scale, each as
// soon as there is room for it.
TEST(FrameBudgetTest, EffectsComeBackFirstThenTheScale) {
    FrameBudget budget = workBudget();
    play(budget, Gpu{0.060, 0.020}, 30.0);
    ASSERT_EQ(budget.effectReduction(), 3);
    const std::vector<Change> back = play(budget, Gpu{0.004, 0.002}, 30.0, 30.0);
    ASSERT_EQ(back.size(), 13u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].effects, 2 - static_cast<int>(i));
        EXPECT_NEAR(back[i].scale, 0.5f, 1e-5);
    }
    EXPECT_NEAR(back.back().scale, 1.0f, 1e-5);
    EXPECT_EQ(back.back().effects, 0);
}

// The effects' step back up costs what stepping down saved: where that does not fit, they stay
// reduced rather than come back and miss.
TEST(FrameBudgetTest, EffectsStayDownWhileTheirCostDoesNotFit) {
    FrameBudget budget = workBudget();
    // At 0.5 the world alone fits; with the effects at full quality it does not.
    const Gpu gpu{0.050, 0.040};
    play(budget, gpu, 60.0);
    EXPECT_NEAR(budget.scale(), 0.5f, 1e-5);
    EXPECT_GE(budget.effectReduction(), 1);
    const int settled = budget.effectReduction();
    EXPECT_TRUE(play(budget, gpu, 120.0, 60.0).empty());
    EXPECT_EQ(budget.effectReduction(), settled);
}

// Stalls (a hidden page, a scene load) are not the GPU's pace: a second with one 2 s frame and
// a few long loading frames among fast ones moves nothing.
TEST(FrameBudgetTest, StallsAndLoadingFramesMoveNothing) {
    FrameBudget budget = workBudget();
    int frame = 0;
    const auto changes = play(
        budget,
        [&] {
            ++frame;
            if (frame == 100) {
                return 2.0;
            }
            return frame % 20 == 0 ? 0.2 : 0.008;
        },
        20.0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(budget.scale(), 1.0f);
}

// Paced by the display (a browser), times show only missed frames: room is found by trying a
// step up after a calm spell, and a try that misses makes the next one wait twice as long.
TEST(FrameBudgetTest, PacedTriesUpRarelyAndBacksOff) {
    FrameBudget budget({Measure::Paced, 1.0 / 60.0, 3});
    const double period = 1.0 / 60.0;
    // The display's pace: every frame a period while the picture is at 0.7 or less, else every
    // other frame misses one.
    int frame = 0;
    const auto paced = [&] {
        ++frame;
        return budget.scale() <= 0.70001f || frame % 2 == 0 ? period : 2.0 * period;
    };
    const auto down = play(budget, paced, 20.0);
    ASSERT_FALSE(down.empty());
    EXPECT_NEAR(budget.scale(), 0.7f, 1e-5);
    const auto later = play(budget, paced, 240.0, 20.0);
    std::size_t tries = 0;
    for (const Change& c : later) {
        tries += c.scale > 0.70001f ? 1 : 0;
    }
    // Waits of 6, 12, 24, 48 and 64 s: a handful of tries in four minutes, each a single step
    // of 0.05 taken back a second later.
    EXPECT_GE(tries, 3u);
    EXPECT_LE(tries, 7u);
    for (const Change& c : later) {
        EXPECT_GE(c.scale, 0.69999f);
        EXPECT_LE(c.scale, 0.75001f);
    }
    EXPECT_EQ(budget.effectReduction(), 0);
}

}  // namespace
}  // namespace quorvik
