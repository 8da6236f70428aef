/*
 * Puts a banner AdSlot behind the secondary network's callbacks. Unlike the primary banner it does
 * not appear by itself: the app calls load(), then show() with a place once it has loaded. Reports
 * reach the app through the reporter.
 */
#include "platform/ads/SecondaryBanner.h"

#include "platform/ads/AdNames.h"
#include "platform/ads/AdSlot.h"

namespace quorvik {

std::shared_ptr<SecondaryBanner> SecondaryBanner::create(AdBackend& backend,
                                                         std::string placementId,
                                                         SecondaryBannerSize size) {
    std::shared_ptr<SecondaryBanner> banner(
        new SecondaryBanner(backend, std::move(placementId), size));
    banner->listen();
    return banner;
}

SecondaryBanner::SecondaryBanner(AdBackend& backend, std::string placementId, SecondaryBannerSize) {
    AdSlotInfo info{AdNames::kSecondary, AdNames::kBanner, std::move(placementId)};
    info.fullScreen = false;
    info.size = "50-pixel banner";
    info.position = "custom";
    slot_ = std::make_shared<AdSlot>(backend, std::move(info));
}

void SecondaryBanner::listen() {
    // No closed handler is set here; the slot skips empty ones.
    slot_->setListener(
        SecondaryAdReporter::listenerFor(weak_from_this(), &SecondaryBanner::reporter_));
}

void SecondaryBanner::load() {
    slot_->load();
}

void SecondaryBanner::show(int x, int y) {
    // The place is taken only when the slot will accept the show: show(5, 9) on a banner already
    // up leaves x and y as they were.
    if (slot_->isLoaded()) {
        slot_->editInfo().x = x;
        slot_->editInfo().y = y;
    }
    slot_->show();
}

void SecondaryBanner::dispose() {
    // Silences the callbacks; the slot then drops reports and refuses loads.
    reporter_.stop();
    slot_->dispose();
}

bool SecondaryBanner::isShowing() const {
    return slot_->state() == AdSlot::State::Showing;
}

const AdSlotInfo& SecondaryBanner::info() const {
    return slot_->info();
}

}  // namespace quorvik
