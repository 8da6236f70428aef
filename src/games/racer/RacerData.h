#pragma once

#include <string>
#include <string_view>

#include "shared/save/SavedValues.h"

namespace quorvik {

// The racer's saved values, through the games' one save accessor (SavedValues), committed with
// the rest of the frame's writes. The keys live here so that every component spells them the
// one way installed copies of the app keep them. Without a store, reads give the defaults and
// writes are dropped with an error line.
class RacerData {
  public:
    static constexpr std::string_view kDaimonds = SavedValues::kDiamonds;
    static constexpr std::string_view kDistanceTravelled = "distanceTravelled";
    static constexpr std::string_view kLife = SavedValues::kLife;
    static constexpr std::string_view kRate = SavedValues::kRate;
    static constexpr std::string_view kNitrousCount = "NitrousCount";
    static constexpr std::string_view kMagnetCount = "MagnetCount";
    static constexpr std::string_view kTotalCoins = "TotalCoins";
    static constexpr std::string_view kBestDistance = "BestDistance";
    static constexpr std::string_view kTiltPlayTimes = "tiltPlayTimes";

    static int getInt(std::string_view key);
    static void setInt(std::string_view key, int value);
    static float getFloat(std::string_view key);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
};

}  // namespace quorvik
