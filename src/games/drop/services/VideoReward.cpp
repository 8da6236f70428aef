#include "drop/services/VideoReward.h"

#include "platform/ads/ShowResult.h"
#include "platform/core/Log.h"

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

bool VideoReward::logResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Log::error("The ad failed to be shown.");
            return false;
        case ShowResult::Skipped:
            Log::debug("The ad was skipped before reaching the end.");
            return false;
        case ShowResult::Finished:
            Log::debug("The ad was successfully shown.");
            return true;
    }
    return false;
}

}  // namespace quorvik
