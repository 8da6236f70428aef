#include <gtest/gtest.h>

#include <filesystem>

#include "drop/GameData.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "racer/RacerData.h"
#include "racer/menu/BIKESelection.h"
#include "shared/rewards/RewardChest.h"
#include "support/TempFolder.h"

namespace quorvik::test {
namespace {

// A profile written by earlier versions of the app, which set these keys on the store
// directly, reads the same through the accessors, and what the accessors write is stored under
// the same keys in the same types.
TEST(SavedValues, AProfileWrittenByEarlierVersionsReadsTheSameAndIsWrittenBackAlike) {
    Log::setConsoleEnabled(false);
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "profile.db";
    {
        SettingsStore old;
        ASSERT_TRUE(old.open(file));
        old.setInt("life", 3);
        old.setInt("Coins", 40);
        old.setInt("best", 77);
        old.setInt("UnlockPlayer3", 1);
        old.setString("rategame", "true");
        old.setInt("daimonds", 12);
        old.setInt("TotalCoins", 500);
        old.setFloat("BestDistance", 1234.5f);
        old.setInt("isBIKE2Purchased", 1);
        old.setString("lastopenchest", "123456");
        ASSERT_TRUE(old.commit());
    }
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(file));
        SettingsStore::setShared(&store);
        EXPECT_EQ(GameData::GetLife(), 3);
        EXPECT_EQ(RacerData::getInt(RacerData::kLife), 3);
        EXPECT_EQ(GameData::GetBanana(), 40);
        EXPECT_EQ(GameData::GetBestScore(), 77);
        EXPECT_EQ(GameData::GetPlayerLock(3), 1);
        EXPECT_EQ(GameData::GetIsGameRated(), "true");
        EXPECT_EQ(RacerData::getInt(RacerData::kDaimonds), 12);
        EXPECT_EQ(RacerData::getInt(RacerData::kTotalCoins), 500);
        EXPECT_FLOAT_EQ(RacerData::getFloat(RacerData::kBestDistance), 1234.5f);
        EXPECT_TRUE(BIKESelection::isOwned(2));
        EXPECT_FALSE(BIKESelection::isOwned(3));
        EXPECT_EQ(RewardChest::storedOpenTime(), 123456u);

        // One game's write is the other's read: the lives are one key.
        GameData::SetLife(GameData::GetLife() - 1);
        EXPECT_EQ(RacerData::getInt(RacerData::kLife), 2);
        RacerData::setInt(RacerData::kDaimonds, 13);
        RacerData::setFloat(RacerData::kBestDistance, 2000.25f);
        GameData::SetIsGameRated("false");
        ASSERT_TRUE(store.commit());
        SettingsStore::setShared(nullptr);
    }
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(file));
    EXPECT_EQ(reopened.getInt("life"), 2);
    EXPECT_EQ(reopened.getInt("daimonds"), 13);
    EXPECT_FLOAT_EQ(reopened.getFloat("BestDistance"), 2000.25f);
    EXPECT_EQ(reopened.getString("rategame"), "false");
    EXPECT_EQ(reopened.getInt("Coins"), 40);
}

}  // namespace
}  // namespace quorvik::test
