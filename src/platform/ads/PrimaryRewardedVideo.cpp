/*
 * Runs the rewarded video on a single AdSlot that is reused for each load, whatever the unit id.
 * load() sets the id and starts the slot, show() plays what has loaded, and the close report
 * decides whether a reward is raised. After a close or a failure the slot is empty and can load
 * again.
 */
#include "platform/ads/PrimaryRewardedVideo.h"

#include "platform/ads/AdNames.h"
#include "platform/ads/AdSlot.h"
#include "platform/core/Log.h"

namespace quorvik {

namespace {

AdReward sandboxReward() {
    return {"Reward", 1.0};
}

}  // namespace

std::shared_ptr<PrimaryRewardedVideo> PrimaryRewardedVideo::create(AdBackend& backend) {
    std::shared_ptr<PrimaryRewardedVideo> video(new PrimaryRewardedVideo(backend));
    video->listen();
    return video;
}

PrimaryRewardedVideo::PrimaryRewardedVideo(AdBackend& backend) {
    // The unit id stays empty until load() supplies one.
    AdSlotInfo info{AdNames::kPrimary, AdNames::kRewarded, {}};
    info.rewarded = true;
    slot_ = std::make_shared<AdSlot>(backend, std::move(info));
}

void PrimaryRewardedVideo::listen() {
    const std::weak_ptr<PrimaryRewardedVideo> weak = weak_from_this();
    AdSlot::Listener listener;
    // No loaded or failed events on this object: the app asks isLoaded() before showing.
    listener.failed = [weak](const std::string& message) {
        if (const auto self = weak.lock()) {
            Log::debugf("{} failed to load: {}", self->slot_->info().label(), message);
        }
    };
    listener.closed = [weak](ShowResult result) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        // Skipped and Failed raise closed alone. The reward comes first, so a closed handler can
        // already count on it.
        if (result == ShowResult::Finished) {
            self->rewarded.raise(sandboxReward());
        }
        self->closed.raise();
    };
    slot_->setListener(std::move(listener));
}

void PrimaryRewardedVideo::load(const AdRequest&, const std::string& unitId) {
    // Asking for "b" while "a" is loading keeps "a", so the id still matches the ad in the slot.
    if (slot_->state() == AdSlot::State::Empty) {
        slot_->editInfo().unitId = unitId;
    }
    slot_->load();
}

bool PrimaryRewardedVideo::isLoaded() const {
    return slot_->isLoaded();
}

void PrimaryRewardedVideo::show() {
    slot_->show();
}

}  // namespace quorvik
