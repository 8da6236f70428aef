/*
 * Gives the race its ad and store calls. Only the video network calls reach a service, looked up
 * through the runtime each time; the others do nothing, and the two loaded checks answer false.
 */
#include "racer/RaceServices.h"

#include <string>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/ShowResult.h"
#include "platform/ads/VideoAdNetwork.h"
#include "platform/ads/VideoShowOptions.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

namespace {

// Null when the runtime has no AdNetworks service, so callers must check the result.
VideoAdNetwork* videoNetwork(Runtime& runtime) {
    AdNetworks* ads = runtime.service<AdNetworks>();
    return ads != nullptr ? &ads->video() : nullptr;
}

}  // namespace

void RaceServices::chainB(Runtime& /*runtime*/) {}

void RaceServices::loadInterstitial() {}

bool RaceServices::primaryVideoLoaded() {
    return false;
}

void RaceServices::showPrimaryVideo() {}

void RaceServices::requestRewardVideoAd() {}

bool RaceServices::secondaryVideoLoaded() {
    return false;
}

void RaceServices::showSecondaryVideo() {}

void RaceServices::loadSecondaryVideo() {}

bool RaceServices::videoNetworkReady(Runtime& runtime, std::string_view placement) {
    VideoAdNetwork* network = videoNetwork(runtime);
    return network != nullptr && network->isReady(placement);
}

// With no network the callback is dropped without being called, so a caller must not wait on it
// unconditionally. Readiness is not checked here; videoNetworkReady answers that.
void RaceServices::showVideo(Runtime& runtime, std::string_view placement,
                             std::function<void(ShowResult)> onResult) {
    if (VideoAdNetwork* network = videoNetwork(runtime)) {
        VideoShowOptions options;
        options.resultCallback = std::move(onResult);
        network->show(placement, std::move(options));
    }
}

void RaceServices::openStorePage(Runtime& /*runtime*/) {}

}  // namespace quorvik
