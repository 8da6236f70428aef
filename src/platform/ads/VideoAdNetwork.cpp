/*
 * Keeps one ad slot per placement name, loaded in initialize() and again each time its video
 * closes. show() asks the slot to show and files the caller's callback under the placement's name.
 * The slot's closed listener leads to closed(), which takes that callback out, starts the next
 * load and then reports the result. Before initialize() the map is empty, so nothing is ready and
 * show() only logs.
 */
#include "platform/ads/VideoAdNetwork.h"

#include "platform/ads/AdNames.h"
#include "platform/ads/AdSlot.h"
#include "platform/core/Log.h"

namespace quorvik {

VideoAdNetwork::VideoAdNetwork(AdBackend& backend) : backend_(backend) {}

VideoAdNetwork::~VideoAdNetwork() = default;

void VideoAdNetwork::initialize(const std::string& gameId, bool testMode) {
    if (initialized_) {
        Log::debug("Video ad network is already initialised; ignored");
        return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    for (const char* name : {AdNames::kVideoPlacement, AdNames::kRewardedVideoPlacement}) {
        AdSlotInfo info{AdNames::kVideo, name, name};
        info.rewarded = true;
        auto slot = std::make_shared<AdSlot>(backend_, std::move(info));
        AdSlot::Listener listener;
        const std::string placement = name;
        listener.failed = [placement](const std::string& message) {
            Log::debugf("Video ad network: placement \"{}\" is not ready: {}", placement, message);
        };
        listener.closed = [this, placement](ShowResult result) { closed(placement, result); };
        slot->setListener(std::move(listener));
        // Stored before load(), because closed() finds the slot with at(), which throws for a
        // missing name.
        placements_.emplace(name, slot);
        slot->load();
    }
}

bool VideoAdNetwork::isReady(std::string_view placement) const {
    const auto it = placements_.find(placement);
    return it != placements_.end() && it->second->isLoaded();
}

void VideoAdNetwork::show(std::string_view placement, VideoShowOptions options) {
    const auto it = placements_.find(placement);
    if (it == placements_.end()) {
        Log::warningf("Video ad network: no placement \"{}\"{}; nothing is shown", placement,
                      initialized_ ? "" : " (not initialised)");
        return;
    }
    // A refused show drops the new callback and leaves one already waiting for this placement as
    // it was.
    if (it->second->show()) {
        resultCallbacks_[it->first] = std::move(options.resultCallback);
    }
}

void VideoAdNetwork::closed(const std::string& placement, ShowResult result) {
    std::function<void(ShowResult)> callback;
    if (auto it = resultCallbacks_.find(placement); it != resultCallbacks_.end()) {
        // Moved out and erased before the call, so a handler that shows the same placement again
        // can file a new callback without losing it.
        callback = std::move(it->second);
        resultCallbacks_.erase(it);
    }
    // Ready again later, as on the phone.
    placements_.at(placement)->load();
    if (callback) {
        callback(result);
    }
}

}  // namespace quorvik
