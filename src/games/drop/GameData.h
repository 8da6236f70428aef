#pragma once

#include <string>

namespace quorvik {

class ClassInfo;

// The drop game's view of the settings store: one static accessor pair per key, and the
// app-wide values that the drop game's pages share while the app runs. Every accessor goes
// through the games' one save accessor (SavedValues), so a write is seen by the next read
// anywhere in the app and reaches the disk with the frame's commit.
// With no store installed, reads give the defaults and writes are dropped with an error line.
class GameData {
  public:
    GameData() = delete;

    // The class-wide values, for the scenario runner.
    static void describe(ClassInfo& c);

    static int GetLife();
    static void SetLife(int life);
    // Bananas, the drop game's currency.
    static int GetBanana();
    static void SetBanana(int coins);
    static int GetBestScore();
    static void SetBestScore(int bestScore);
    // The selected character, 0 to 5.
    static int GetCurrentPlayer();
    static void SetCurrentPlayer(int player);
    // The character the play scene puts in the ball: the selected one once it is bought, else
    // the last bought one that was selected (browsing selects locked characters too, and a
    // character not paid for never plays).
    static int GetPlayingPlayer();
    // 1 means sound effects are off.
    static int GetSound();
    static void SetSound(int count);
    // 1 means the music is off.
    static int GetMusic();
    static void SetMusic(int count);
    // 1 once the drop game's menu has started.
    static int Getonce();
    static void SetOnce(int once);
    static int GetScore();
    static void SetScore(int score);
    static int GetCountContinuePage();
    static void SetCountContinuePage(int count);
    static int GetOwnAdNo();
    static void SetOwnAdNo(int adNo);
    static int GethourlyReward();
    static void SethourlyReward(int count);
    static int GetDailyRewardTwentyFour();
    static void SetDailyRewardTwentyFour(int count);

    // A stored 0 (or nothing stored) reads as level 1.
    static int GetLevel();
    static void SetLevel(int level);

    // Marks character `player` as bought; there is no way back.
    static void SetPlayerLock(int player);
    // 1 when character `playerNum` is bought; character 0 always is.
    static int GetPlayerLock(int playerNum);

    // "true" once the player went to the store page from the rating popup.
    static void SetIsGameRated(std::string isRated);
    static std::string GetIsGameRated();

    // Name of the page or popup on screen, for the back key; empty until a page sets it.
    static std::string& currentScene();
    // Kind of reward owed by the rewarded video being shown: "continue", "banana" or "Life_1".
    static std::string& reward();
    // Index of the next own-ad picture, 0 to 11.
    static int& fullScreenAd_no();
};

}  // namespace quorvik
