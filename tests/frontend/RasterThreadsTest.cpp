#include <gtest/gtest.h>

#include <sched.h>

#include <cstdlib>
#include <string>

#include "frontend/RasterThreads.h"

namespace quorvik {
namespace {

// The rasteriser gets as many threads as the cores the process may run on, not the machine's
// count; a number the user set stands.
TEST(RasterThreadsTest, FollowsTheAllowedCoresUnlessTheUserChose) {
    cpu_set_t cores;
    ASSERT_EQ(sched_getaffinity(0, sizeof cores, &cores), 0);
    ASSERT_EQ(RasterThreads::allowedCores(), CPU_COUNT(&cores));

    unsetenv(RasterThreads::kVariable);
    RasterThreads::followAllowedCores();
    const char* set = std::getenv(RasterThreads::kVariable);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(std::string(set), std::to_string(CPU_COUNT(&cores)));

    setenv(RasterThreads::kVariable, "0", 1);
    RasterThreads::followAllowedCores();
    EXPECT_EQ(std::string(std::getenv(RasterThreads::kVariable)), "0");
    unsetenv(RasterThreads::kVariable);
}

}  // namespace
}  // namespace quorvik
