#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quorvik {
namespace {

// A seed must play the same game in every build: these draws were made by the desktop build,
// and the browser build's standard library has its own ways of drawing from a range, which the
// generator must not depend on.
TEST(RandomTest, ASeedDrawsTheSameIntegersInEveryBuild) {
    Random random(7);
    std::vector<int> small;
    for (int i = 0; i < 8; ++i) {
        small.push_back(random.range(0, 12));
    }
    EXPECT_EQ(small, (std::vector<int>{0, 2, 9, 3, 5, 11, 8, 5}));
    std::vector<int> wide;
    for (int i = 0; i < 4; ++i) {
        wide.push_back(random.range(-1000000, 1000000));
    }
    EXPECT_EQ(wide, (std::vector<int>{955979, -383975, 76991, -472259}));
}

TEST(RandomTest, FloatsCoverTheWholeRange) {
    Random random(3);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomTest, EmptyAndFullIntegerRanges) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        const int v = random.range(INT32_MIN, INT32_MAX);
        EXPECT_GE(v, INT32_MIN);
        EXPECT_LT(v, INT32_MAX);
    }
}

}  // namespace
}  // namespace quorvik
