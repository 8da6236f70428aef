#pragma once

#include <string>
#include <string_view>

namespace quorvik {

// The one way the games reach the save data: typed values by key on the settings store, which
// commits what a frame wrote at its end (a crash loses at most that frame, and nothing here
// commits on its own). Keys are the texts installed copies of the app keep their values
// under; the ones both games use are spelt here. Without a store, reads give the defaults
// (0, 0.0, empty) and writes are dropped, answering false so that a game's accessor can say so.
class SavedValues {
  public:
    SavedValues() = delete;

    // The player's lives, which the drop game and the racer share.
    static constexpr std::string_view kLife = "life";
    // The racer's diamonds, which the reward chests of both games pay in.
    static constexpr std::string_view kDiamonds = "daimonds";
    // 1 means sound effects are off, in both games (the racer has no switch of its own).
    static constexpr std::string_view kSound = "sound";
    // Set to "false" by the hub's and the racer's rating popups at five stars.
    static constexpr std::string_view kRate = "rate";

    static int getInt(std::string_view key);
    static bool setInt(std::string_view key, int value);
    static float getFloat(std::string_view key);
    static bool setFloat(std::string_view key, float value);
    static std::string getString(std::string_view key);
    static bool setString(std::string_view key, std::string_view value);
};

}  // namespace quorvik
