/*
 * Puts a full-screen AdSlot behind the secondary network's callbacks. The kind chosen at creation
 * sets the slot's ad kind and whether a close can include a validation. Loads, failures, openings
 * and clicks go through the shared reporter listener, while closes come to closed(), which turns
 * one report into several callbacks.
 */
#include "platform/ads/SecondaryAd.h"

#include "platform/ads/AdNames.h"
#include "platform/ads/AdSlot.h"

namespace quorvik {

std::shared_ptr<SecondaryAd> SecondaryAd::create(AdBackend& backend, Kind kind,
                                                 std::string placementId) {
    std::shared_ptr<SecondaryAd> ad(new SecondaryAd(backend, kind, std::move(placementId)));
    // weak_from_this() works only once a shared_ptr owns the ad, so this cannot move into the
    // constructor.
    ad->listen();
    return ad;
}

SecondaryAd::SecondaryAd(AdBackend& backend, Kind kind, std::string placementId) : kind_(kind) {
    const bool rewarded = kind == Kind::RewardedVideo;
    AdSlotInfo info{AdNames::kSecondary, rewarded ? AdNames::kRewarded : AdNames::kInterstitial,
                    std::move(placementId)};
    info.rewarded = rewarded;
    slot_ = std::make_shared<AdSlot>(backend, std::move(info));
}

void SecondaryAd::listen() {
    const std::weak_ptr<SecondaryAd> weak = weak_from_this();
    AdSlot::Listener listener = SecondaryAdReporter::listenerFor(weak, &SecondaryAd::reporter_);
    // listenerFor() leaves closed unset.
    listener.closed = [weak](ShowResult result) {
        if (const auto self = weak.lock()) {
            self->closed(result);
        }
    };
    slot_->setListener(std::move(listener));
}

// A finished rewarded video gives serverValidationSucceeded, didClose, activityDestroyed; a failed
// one gives only the last two. Each report checks the reporter again, so a dispose() in one
// callback stops the rest.
void SecondaryAd::closed(ShowResult result) {
    if (kind_ == Kind::RewardedVideo) {
        if (result == ShowResult::Finished) {
            reporter_.report(&SecondaryAdCallbacks::serverValidationSucceeded);
        } else if (result == ShowResult::Skipped) {
            reporter_.report(&SecondaryAdCallbacks::serverValidationFailed);
        }
    }
    reporter_.report(&SecondaryAdCallbacks::didClose);
    reporter_.report(&SecondaryAdCallbacks::activityDestroyed);
}

void SecondaryAd::load() {
    slot_->load();
}

void SecondaryAd::show() {
    slot_->show();
}

void SecondaryAd::dispose() {
    reporter_.stop();
    slot_->dispose();
}

const std::string& SecondaryAd::placementId() const {
    return slot_->info().unitId;
}

}  // namespace quorvik
