/*
 * Turns a watch type into a stored gain of lives or bananas; the saturating sum keeps a full
 * counter at its limit instead of wrapping.
 */
#include "drop/services/VideoReward.h"

#include "drop/GameData.h"
#include "platform/core/Saturating.h"

namespace quorvik {

bool VideoReward::grant(std::string_view watchType) {
    if (watchType == "Life_1") {
        GameData::SetLife(saturatingAdd(GameData::GetLife(), kLives));
        return true;
    }
    if (watchType == "banana") {
        GameData::SetBanana(saturatingAdd(GameData::GetBanana(), kBananas));
        return true;
    }
    return false;
}

}  // namespace quorvik
