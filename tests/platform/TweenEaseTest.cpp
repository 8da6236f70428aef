/*
 * Samples the easing curves by name and checks their ends and their general shape, not exact
 * values in between. The table of expected shapes drives the main test; the others look closer at
 * the spring and at what happens with an unknown name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/Ease.h"

namespace quorvik {
namespace {

enum class Shape {
    Monotonic,   // never turns back, stays in 0..1
    Bouncing,    // turns back but stays in 0..1
    Overshoots,  // leaves 0..1 on the way
};

// Ten families in three forms, such as "easeIn" + "Quad", plus linear and spring make 32 names.
const std::map<std::string, Shape>& expectedShapes() {
    static const std::map<std::string, Shape> shapes = [] {
        std::map<std::string, Shape> m{{"linear", Shape::Monotonic}, {"spring", Shape::Overshoots}};
        const std::map<std::string, Shape> families{
            {"Quad", Shape::Monotonic},    {"Cubic", Shape::Monotonic}, {"Quart", Shape::Monotonic},
            {"Quint", Shape::Monotonic},   {"Sine", Shape::Monotonic},  {"Expo", Shape::Monotonic},
            {"Circ", Shape::Monotonic},    {"Bounce", Shape::Bouncing}, {"Back", Shape::Overshoots},
            {"Elastic", Shape::Overshoots}};
        for (const auto& [family, shape] : families) {
            for (const char* form : {"easeIn", "easeOut", "easeInOut"}) {
                m[form + family] = shape;
            }
        }
        return m;
    }();
    return shapes;
}

TEST(TweenEaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
    // Together with the lookup in the loop this keeps table and curves in step: a curve added
    // without a shape here fails on the count, a missing one on the lookup.
    ASSERT_EQ(Ease::names().size(), expectedShapes().size());
    for (const auto& [name, shape] : expectedShapes()) {
        SCOPED_TRACE(name);
        const Ease::Curve curve = Ease::find(name);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve(0.0f), 0.0f);
        EXPECT_EQ(curve(1.0f), 1.0f);

        bool monotonic = true;
        float low = 0.0f;
        float high = 0.0f;
        float last = 0.0f;
        constexpr int kSamples = 1000;
        for (int i = 1; i <= kSamples; ++i) {
            const float v = curve(static_cast<float>(i) / kSamples);
            // The small slack lets rounding pass without counting as turning back.
            monotonic = monotonic && v >= last - 1e-6f;
            low = std::min(low, v);
            high = std::max(high, v);
            last = v;
        }
        const bool inRange = low >= -1e-6f && high <= 1.0f + 1e-6f;
        switch (shape) {
            case Shape::Monotonic:
                EXPECT_TRUE(monotonic && inRange) << "low " << low << " high " << high;
                break;
            case Shape::Bouncing:
                // Must really turn back, or a smooth curve could be listed as bouncing unnoticed.
                EXPECT_FALSE(monotonic);
                EXPECT_TRUE(inRange) << "low " << low << " high " << high;
                break;
            case Shape::Overshoots:
                // One side is enough, as a curve may leave the range at only one of its ends.
                EXPECT_TRUE(low < -0.02f || high > 1.02f) << "low " << low << " high " << high;
                break;
        }
    }
}

TEST(TweenEaseTest, SpringOvershootsTheTargetAndSettlesOnIt) {
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        peak = std::max(peak, Ease::spring(i / 100.0f));
    }
    EXPECT_GT(peak, 1.1f);
    EXPECT_NEAR(Ease::spring(0.95f), 1.0f, 1e-3f);
    EXPECT_LT(Ease::spring(0.05f), 0.5f);
}

TEST(TweenEaseTest, UnknownNameLogsAnErrorAndGivesLinear) {
    Log::setConsoleEnabled(false);
    Log::clearMemory();
    // find reports an unknown name with null; byName logs it and falls back to linear, so 0.25
    // comes back as 0.25.
    EXPECT_EQ(Ease::find("easeInWobble"), nullptr);
    const Ease::Curve curve = Ease::byName("easeInWobble");
    EXPECT_EQ(curve(0.25f), 0.25f);
    EXPECT_TRUE(Log::contains("Unknown ease \"easeInWobble\": using linear"));
}

}  // namespace
}  // namespace quorvik
