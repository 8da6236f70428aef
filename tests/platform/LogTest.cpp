#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace quorvik {
namespace {

// The app's own runs turn the memory copy off: nothing may pile up there, and tests that turn it
// back on read only what came after.
TEST(LogTest, MemoryOffKeepsNoLinesAndOnKeepsThemAgain) {
    Log::setConsoleEnabled(false);
    Log::clearMemory();
    Log::warning("before");
    Log::setMemoryEnabled(false);
    EXPECT_TRUE(Log::lines().empty());
    Log::error("while off");
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_FALSE(Log::contains("while off"));
    Log::setMemoryEnabled(true);
    Log::debug("after");
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].text, "after");
    Log::clearMemory();
    Log::setConsoleEnabled(true);
}

}  // namespace
}  // namespace quorvik
