#pragma once

#include <string>
#include <string_view>

namespace quorvik {

// The racer's saved values. The racer reads and writes its keys on the settings store
// directly; the keys live here so that every component spells them the one way installed
// copies of the app keep them. Without a store, reads give the defaults and writes are dropped
// with an error line.
class RacerData {
  public:
    static constexpr std::string_view kDaimonds = "daimonds";
    static constexpr std::string_view kDistanceTravelled = "distanceTravelled";
    static constexpr std::string_view kLife = "life";
    static constexpr std::string_view kRate = "rate";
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
    // Writes what is pending to disk now instead of at the end of the frame.
    static void commit();
};

}  // namespace quorvik
