/*
 * Starts the video network when the component starts and shows its rewarded placement on request.
 * The result arrives in reportResult, which pays by the watch type held in GameData and then asks
 * the menu to refresh its scores. A result given by name through HandleShowResultNamed ends up on
 * the same path.
 */
#include "drop/services/videoads.h"

#include "drop/GameData.h"
#include "drop/services/MenuCalls.h"
#include "drop/services/VideoReward.h"
#include "platform/ads/AdNetworks.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/VideoResultLine.h"

namespace quorvik {

void videoads::describe(ClassInfo& c) {
    c.staticField("instance", &videoads::instance)
        .field("androidGameId", &videoads::androidGameId)
        .op("ShowRewardedAd", &videoads::ShowRewardedAd)
        .op("HandleShowResult", &videoads::HandleShowResultNamed);
}

void videoads::onStarted() {
    instance = this;
    AdNetworks* ads = runtime().service<AdNetworks>();
    if (ads == nullptr) {
        Log::warning("videoads: this run has no ad networks; no video is shown");
        return;
    }
    ads->video().initialize(androidGameId, true);
}

void videoads::ShowRewardedAd() {
    AdNetworks* ads = runtime().service<AdNetworks>();
    if (ads == nullptr || !ads->video().isReady(BuildSettings::kRewardedVideoPlacement)) {
        return;
    }
    VideoShowOptions options;
    // The scene may be gone when the video ends: the result touches no component, so the
    // reward is paid all the same.
    options.resultCallback = &videoads::reportResult;
    ads->video().show(BuildSettings::kRewardedVideoPlacement, std::move(options));
}

void videoads::HandleShowResult(ShowResult result) {
    reportResult(result);
}

void videoads::reportResult(ShowResult result) {
    // The logger's answer decides whether this result earns a reward; on false nothing is paid.
    if (!VideoResultLine::log(result)) {
        return;
    }
    Log::debug("Rewarded");
    // The watch type is read when the result arrives, not when the video was shown. "continue"
    // grants nothing, so the menu is not asked to refresh.
    if (VideoReward::grant(GameData::reward())) {
        MenuCalls::call("UpdateScores");
    }
}

void videoads::HandleShowResultNamed(std::string result) {
    if (const auto r = showResultNamed(result)) {
        HandleShowResult(*r);
        return;
    }
    Log::errorf("videoads: no show result \"{}\" (Failed, Skipped or Finished)", result);
}

}  // namespace quorvik
