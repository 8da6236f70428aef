/*
 * Maps the drop game's values to keys of the shared save accessor: integers go through readInt and
 * writeInt, the rating answer through the string calls, and a write that fails is logged by
 * reportDropped. Ownership is one key per character. The chosen character and the last owned one
 * are separate values, which SetCurrentPlayer and SetPlayerLock keep in step so that
 * GetPlayingPlayer has a fallback. The page name, the reward and the ad index skip the save and
 * live in the current DropSession.
 */
#include "drop/GameData.h"

#include "drop/DropSession.h"
#include "platform/core/ClassInfo.h"

#include "platform/core/Log.h"
#include "shared/save/SavedValues.h"

#include <string_view>

namespace quorvik {

namespace {

// Installed copies of the app keep their values under these exact texts.
constexpr std::string_view kLifeKey = SavedValues::kLife;
// GetBanana and SetBanana use this key, although its text speaks of coins.
constexpr std::string_view kBananaKey = "Coins";
constexpr std::string_view kBestScoreKey = "best";
constexpr std::string_view kCurrentPlayerKey = "Player";
constexpr std::string_view kUnlockPlayerPrefix = "UnlockPlayer";
// The last bought character the player chose, for the ball while the choice is a locked one.
constexpr std::string_view kLastOwnedPlayerKey = "LastOwnedPlayer";
constexpr std::string_view kSoundKey = SavedValues::kSound;
constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kOnceKey = "once";
constexpr std::string_view kGameRatedKey = "rategame";
constexpr std::string_view kScoreKey = "score";
constexpr std::string_view kLevelKey = "level";
constexpr std::string_view kCountContinuePageKey = "CountContinuePage";
constexpr std::string_view kOwnAdKey = "OwnAd";
constexpr std::string_view kHourlyRewardKey = "hourlyReward";
constexpr std::string_view kDailyRewardKey = "DailyRewardTwentyFour";

void reportDropped(bool written, std::string_view key) {
    if (!written) {
        Log::errorf("GameData: no settings store is installed; the write of \"{}\" is dropped",
                    key);
    }
}

int readInt(std::string_view key) {
    return SavedValues::getInt(key);
}

void writeInt(std::string_view key, int value) {
    reportDropped(SavedValues::setInt(key, value), key);
}

// Character 3 gives "UnlockPlayer3".
std::string unlockKey(int player) {
    return std::string(kUnlockPlayerPrefix) + std::to_string(player);
}

}  // namespace

int GameData::GetLife() {
    return readInt(kLifeKey);
}
void GameData::SetLife(int life) {
    writeInt(kLifeKey, life);
}

int GameData::GetBanana() {
    return readInt(kBananaKey);
}
void GameData::SetBanana(int coins) {
    writeInt(kBananaKey, coins);
}

int GameData::GetBestScore() {
    return readInt(kBestScoreKey);
}
void GameData::SetBestScore(int bestScore) {
    writeInt(kBestScoreKey, bestScore);
}

int GameData::GetCurrentPlayer() {
    return readInt(kCurrentPlayerKey);
}
// Choosing a locked character moves only the first key. With 2 bought and chosen, both keys hold
// 2; browsing on to a locked 4 leaves the last owned at 2, and that is what GetPlayingPlayer then
// returns.
void GameData::SetCurrentPlayer(int player) {
    writeInt(kCurrentPlayerKey, player);
    if (GetPlayerLock(player) == 1) {
        writeInt(kLastOwnedPlayerKey, player);
    }
}

int GameData::GetPlayingPlayer() {
    const int chosen = GetCurrentPlayer();
    if (GetPlayerLock(chosen) == 1) {
        return chosen;
    }
    const int owned = readInt(kLastOwnedPlayerKey);
    // With nothing saved the number is 0, which counts as bought. A saved number whose unlock
    // value is not 1 also ends at 0, so a locked character is not returned.
    return GetPlayerLock(owned) == 1 ? owned : 0;
}

int GameData::GetSound() {
    return readInt(kSoundKey);
}
void GameData::SetSound(int count) {
    writeInt(kSoundKey, count);
}

int GameData::GetMusic() {
    return readInt(kMusicKey);
}
void GameData::SetMusic(int count) {
    writeInt(kMusicKey, count);
}

int GameData::Getonce() {
    return readInt(kOnceKey);
}
void GameData::SetOnce(int once) {
    writeInt(kOnceKey, once);
}

int GameData::GetScore() {
    return readInt(kScoreKey);
}
void GameData::SetScore(int score) {
    writeInt(kScoreKey, score);
}

int GameData::GetCountContinuePage() {
    return readInt(kCountContinuePageKey);
}
void GameData::SetCountContinuePage(int count) {
    writeInt(kCountContinuePageKey, count);
}

int GameData::GetOwnAdNo() {
    return readInt(kOwnAdKey);
}
void GameData::SetOwnAdNo(int adNo) {
    writeInt(kOwnAdKey, adNo);
}

int GameData::GethourlyReward() {
    return readInt(kHourlyRewardKey);
}
void GameData::SethourlyReward(int count) {
    writeInt(kHourlyRewardKey, count);
}

int GameData::GetDailyRewardTwentyFour() {
    return readInt(kDailyRewardKey);
}
void GameData::SetDailyRewardTwentyFour(int count) {
    writeInt(kDailyRewardKey, count);
}

// Zero stands for a level never saved, so a new player starts at 1 without a write. Other values
// come back as stored.
int GameData::GetLevel() {
    const int level = readInt(kLevelKey);
    return level == 0 ? 1 : level;
}
void GameData::SetLevel(int level) {
    writeInt(kLevelKey, level);
}

void GameData::SetPlayerLock(int player) {
    writeInt(unlockKey(player), 1);
    // Bought while chosen: it rides from the next run on.
    if (player == GetCurrentPlayer()) {
        // SetCurrentPlayer recorded nothing while this character was locked. Without this write,
        // buying 4 while it is chosen and then browsing to a locked 5 would put an earlier
        // character in the ball.
        writeInt(kLastOwnedPlayerKey, player);
    }
}

// Character 0 is answered without the store, so one character is playable even on an empty save.
int GameData::GetPlayerLock(int playerNum) {
    if (playerNum == 0) {
        return 1;
    }
    return readInt(unlockKey(playerNum));
}

void GameData::SetIsGameRated(std::string isRated) {
    reportDropped(SavedValues::setString(kGameRatedKey, isRated), kGameRatedKey);
}

std::string GameData::GetIsGameRated() {
    return SavedValues::getString(kGameRatedKey);
}

void GameData::describe(ClassInfo& c) {
    c.staticField("currentScene", &GameData::currentScene)
        .staticField("reward", &GameData::reward)
        .staticField("fullScreenAd_no", &GameData::fullScreenAd_no);
}

// The session is looked up on each call, so the reference belongs to whichever session is current,
// and assigning through it changes the value the other pages read.
std::string& GameData::currentScene() {
    return DropSession::current().kept.currentScene;
}

std::string& GameData::reward() {
    return DropSession::current().kept.reward;
}

int& GameData::fullScreenAd_no() {
    return DropSession::current().kept.fullScreenAd_no;
}

}  // namespace quorvik
