/*
 * Pins the drop game's saved values from two sides: through the GameData accessors and directly on
 * the settings store, so that the key, the stored type and the value returned are each checked.
 * The accessors take no store argument and reach the fixture's in-memory store through the shared
 * pointer, which is set before a test and cleared after it. A table of setter and getter pairs
 * drives two of the tests, one with a store installed and one without.
 */
#include "drop/GameData.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvik {
namespace {

using Keys = std::vector<std::string>;

// gtest builds a new fixture object for each test, so a test begins with its own store and sees no
// writes of the one before.
class GameDataTest : public ::testing::Test {
  protected:
    // The in-memory log outlives a test, and the last test here counts its lines exactly, so it is
    // emptied first.
    void SetUp() override {
        Log::setConsoleEnabled(false);
        Log::clearMemory();
        store.openInMemory();
        SettingsStore::setShared(&store);
    }
    // The shared pointer has to go while store still exists, since the member is destroyed with
    // the fixture right after this.
    void TearDown() override { SettingsStore::setShared(nullptr); }

    SettingsStore store;
};

TEST_F(GameDataTest, FreshInstallReadsAsTheGameExpects) {
    EXPECT_EQ(GameData::GetLevel(), 1);
    EXPECT_EQ(GameData::GetPlayerLock(0), 1);
    EXPECT_EQ(GameData::GetPlayerLock(1), 0);
    EXPECT_EQ(GameData::GetIsGameRated(), "");
    EXPECT_EQ(GameData::GetMusic(), 0);
    EXPECT_EQ(GameData::GetSound(), 0);
    EXPECT_EQ(GameData::GetLife(), 0);
    EXPECT_EQ(GameData::GetCurrentPlayer(), 0);
    // Reading must not write: the defaults come from the getters, and an absent key stays absent.
    EXPECT_TRUE(store.keys().empty());
}

// Plain function pointers are enough here, as the accessors work without an object.
struct IntAccessor {
    const char* key;
    void (*set)(int);
    int (*get)();
};

// Keys and function names need not match, as "Coins" with SetBanana shows. The key strings are
// what stored profiles hold, so renaming a function must leave them alone. A row added here is
// covered by both table tests.
const IntAccessor kIntAccessors[] = {
    {"life", GameData::SetLife, GameData::GetLife},
    {"Coins", GameData::SetBanana, GameData::GetBanana},
    {"best", GameData::SetBestScore, GameData::GetBestScore},
    {"Player", GameData::SetCurrentPlayer, GameData::GetCurrentPlayer},
    {"sound", GameData::SetSound, GameData::GetSound},
    {"music", GameData::SetMusic, GameData::GetMusic},
    {"once", GameData::SetOnce, GameData::Getonce},
    {"score", GameData::SetScore, GameData::GetScore},
    {"level", GameData::SetLevel, GameData::GetLevel},
    {"CountContinuePage", GameData::SetCountContinuePage, GameData::GetCountContinuePage},
    {"OwnAd", GameData::SetOwnAdNo, GameData::GetOwnAdNo},
    {"hourlyReward", GameData::SethourlyReward, GameData::GethourlyReward},
    {"DailyRewardTwentyFour", GameData::SetDailyRewardTwentyFour,
     GameData::GetDailyRewardTwentyFour},
};

TEST_F(GameDataTest, EachAccessorPairUsesOnlyItsOwnKey) {
    for (const IntAccessor& accessor : kIntAccessors) {
        SCOPED_TRACE(accessor.key);
        // Each row starts from an empty store, so the key list can be compared with exactly one
        // key.
        store.openInMemory();
        accessor.set(42);
        EXPECT_EQ(store.keys(), Keys{accessor.key});
        EXPECT_EQ(store.typeOf(accessor.key), SettingsStore::StoreType::Int);
        EXPECT_EQ(store.getInt(accessor.key), 42);
        EXPECT_EQ(accessor.get(), 42);
        // Spending past zero is the caller's call; the value is kept as it comes.
        accessor.set(-5);
        // The level row passes too: its reading as 1 applies to a stored 0, not to whatever lies
        // below 1, so -5 comes back as -5.
        EXPECT_EQ(accessor.get(), -5);
    }
}

// The 1 is supplied on reading and the store keeps the 0, so a stored 0 and an absent key look the
// same to callers.
TEST_F(GameDataTest, LevelZeroReadsAsOne) {
    GameData::SetLevel(0);
    EXPECT_EQ(store.getInt("level"), 0);
    EXPECT_EQ(GameData::GetLevel(), 1);
}

TEST_F(GameDataTest, UnlockingACharacterTouchesOnlyItsKey) {
    GameData::SetPlayerLock(4);
    EXPECT_EQ(store.keys(), Keys{"UnlockPlayer4"});
    EXPECT_EQ(store.getInt("UnlockPlayer4"), 1);
    for (int player = 1; player <= 5; ++player) {
        EXPECT_EQ(GameData::GetPlayerLock(player), player == 4 ? 1 : 0) << player;
    }

    // The whole number goes into the key: 12 gives "UnlockPlayer12" and must not unlock character
    // 1.
    GameData::SetPlayerLock(12);
    EXPECT_EQ(store.getInt("UnlockPlayer12"), 1);
    EXPECT_EQ(GameData::GetPlayerLock(12), 1);
    EXPECT_EQ(GameData::GetPlayerLock(1), 0);
}

// Browsing stores locked characters as the choice; the ball only ever carries a bought one.
TEST_F(GameDataTest, TheBallCarriesTheLastBoughtCharacterChosen) {
    struct Step {
        const char* what;
        int choose;  // -1: buy the chosen one instead
        int plays;
    };
    // The steps share one store and build on each other, so their order matters. With 2 bought
    // beforehand, browsing on to the locked 3 keeps the ball at 2 until 3 is bought, and the
    // locked 4 then keeps it at 3.
    const std::vector<Step> steps = {
        {"fresh install", 0, 0},
        {"a locked choice plays 0", 5, 0},
        {"bought 2, chosen later", 2, 2},
        {"browsing on to a locked 3", 3, 2},
        {"bought while chosen", -1, 3},
        {"then a locked 4", 4, 3},
        {"back to 0", 0, 0},
    };
    GameData::SetPlayerLock(2);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.choose < 0) {
            // Buying applies to the stored choice, so a -1 step has to follow one that chose a
            // locked character, here 3.
            GameData::SetPlayerLock(GameData::GetCurrentPlayer());
        } else {
            GameData::SetCurrentPlayer(step.choose);
        }
        EXPECT_EQ(GameData::GetPlayingPlayer(), step.plays);
    }
    // The stored choice stays as browsed.
    GameData::SetCurrentPlayer(5);
    EXPECT_EQ(GameData::GetCurrentPlayer(), 5);
    // The last step left the ball at 0, so the locked 5 changes the stored choice but not the
    // ball.
    EXPECT_EQ(GameData::GetPlayingPlayer(), 0);
    GameData::SetCurrentPlayer(2);
    GameData::SetCurrentPlayer(4);
    EXPECT_EQ(GameData::GetPlayingPlayer(), 2);
}

// An explicit 0 under the key must not lock character 0, or the player could be left with no
// character to play.
TEST_F(GameDataTest, CharacterZeroIsUnlockedWhateverTheStoreHolds) {
    store.setInt("UnlockPlayer0", 0);
    EXPECT_EQ(GameData::GetPlayerLock(0), 1);
}

TEST_F(GameDataTest, BothGamesShareTheOneLifeKey) {
    store.setInt("life", 3);  // as the racer writes it, directly on the store
    GameData::SetLife(GameData::GetLife() - 1);
    EXPECT_EQ(store.getInt("life"), 2);
    store.setInt("life", store.getInt("life") - 1);
    EXPECT_EQ(GameData::GetLife(), 1);
}

// The value is text, not a number, so an unset flag reads as "" and not as "false".
TEST_F(GameDataTest, GameRatedIsAStringKey) {
    GameData::SetIsGameRated("true");
    EXPECT_EQ(store.typeOf("rategame"), SettingsStore::StoreType::String);
    EXPECT_EQ(store.getString("rategame"), "true");
    EXPECT_EQ(GameData::GetIsGameRated(), "true");
}

TEST_F(GameDataTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    // Taking the pointer away leaves the fixture's store open but out of reach, which lets the end
    // of the test prove that nothing got into it.
    SettingsStore::setShared(nullptr);
    for (const IntAccessor& accessor : kIntAccessors) {
        accessor.set(7);
    }
    GameData::SetPlayerLock(2);
    GameData::SetIsGameRated("true");

    EXPECT_EQ(GameData::GetLife(), 0);
    EXPECT_EQ(GameData::GetLevel(), 1);
    EXPECT_EQ(GameData::GetPlayerLock(0), 1);
    EXPECT_EQ(GameData::GetPlayerLock(2), 0);
    EXPECT_EQ(GameData::GetIsGameRated(), "");
    EXPECT_EQ(Log::count("GameData: no settings store is installed; the write of \"life\" is "
                         "dropped"),
              1u);
    // One line for each dropped write, the 13 table rows plus the lock and the rating, and none
    // for the reads.
    EXPECT_EQ(Log::lines().size(), std::size(kIntAccessors) + 2);
    EXPECT_TRUE(store.keys().empty());
}

}  // namespace
}  // namespace quorvik
