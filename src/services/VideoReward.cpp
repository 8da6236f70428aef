/*
 * Adds lives or bananas to the saved totals for a known watch type; any other type changes nothing
 * and returns false.
 */
#include "services/VideoReward.h"

#include "profile/GameData.h"

namespace quorvik {

bool VideoReward::grant(std::string_view watchType) {
    if (watchType == "Life_1") {
        GameData::SetLife(GameData::GetLife() + kLives);
        return true;
    }
    if (watchType == "banana") {
        GameData::SetBanana(GameData::GetBanana() + kBananas);
        return true;
    }
    return false;
}

}  // namespace quorvik
