/*
 * Runs VideoReward::grant over a table of watch types and starting counts, on an in-memory store,
 * and compares its result and both counts afterwards.
 */
#include "drop/services/VideoReward.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "drop/GameData.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace quorvik {
namespace {

TEST(VideoRewardTest, RewardsAddToTheirCountAndStopAtTheLargest) {
    Log::setConsoleEnabled(false);
    SettingsStore store;
    store.openInMemory();
    SettingsStore::setShared(&store);
    struct Case {
        const char* watchType;
        int before;
        int lifeAfter;
        int bananasAfter;
        bool granted;
    };
    // Both counts start at `before`, so a reward added to the wrong one shows. From INT_MAX - 1 a
    // banana reward of 5 ends at INT_MAX, still granted.
    const Case cases[] = {
        {"Life_1", 2, 3, 2, true},
        {"banana", 2, 2, 7, true},
        {"Life_1", INT_MAX, INT_MAX, INT_MAX, true},
        {"banana", INT_MAX - 1, INT_MAX - 1, INT_MAX, true},
        {"continue", 4, 4, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watchType + std::string(" from ") + std::to_string(c.before));
        GameData::SetLife(c.before);
        GameData::SetBanana(c.before);
        EXPECT_EQ(VideoReward::grant(c.watchType), c.granted);
        EXPECT_EQ(GameData::GetLife(), c.lifeAfter);
        EXPECT_EQ(GameData::GetBanana(), c.bananasAfter);
    }
    // The store is local to this test, so the shared pointer must let go of it first.
    SettingsStore::setShared(nullptr);
}

}  // namespace
}  // namespace quorvik
