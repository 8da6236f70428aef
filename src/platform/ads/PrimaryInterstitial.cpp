/*
 * Turns the reports of one AdSlot into the events of an interstitial. create() builds the object
 * and then connects it; load() and show() pass straight to the slot, which decides whether they
 * fit its state. What comes back goes through the listener, which raises the matching event if the
 * interstitial still exists.
 */
#include "platform/ads/PrimaryInterstitial.h"

#include "platform/ads/AdNames.h"
#include "platform/ads/AdSlot.h"

namespace quorvik {

std::shared_ptr<PrimaryInterstitial> PrimaryInterstitial::create(AdBackend& backend,
                                                                 std::string unitId) {
    std::shared_ptr<PrimaryInterstitial> ad(new PrimaryInterstitial(backend, std::move(unitId)));
    // Must follow construction: weak_from_this() is empty until a shared_ptr owns the object.
    ad->listen();
    return ad;
}

PrimaryInterstitial::PrimaryInterstitial(AdBackend& backend, std::string unitId)
    : slot_(std::make_shared<AdSlot>(
          backend, AdSlotInfo{AdNames::kPrimary, AdNames::kInterstitial, std::move(unitId)})) {}

// Each report holds the object while its event runs: a handler may replace the app's
// reference to it (a reload requests a new interstitial) without pulling it away mid-event.
void PrimaryInterstitial::listen() {
    // Weak, because the interstitial owns the slot and the slot owns the listener; a strong
    // reference would close the circle.
    const std::weak_ptr<PrimaryInterstitial> weak = weak_from_this();
    AdSlot::Listener listener;
    listener.loaded = [weak]() {
        if (const auto self = weak.lock()) {
            self->loaded.raise();
        }
    };
    listener.failed = [weak](const std::string& message) {
        if (const auto self = weak.lock()) {
            self->failedToLoad.raise(message);
        }
    };
    listener.opened = [weak]() {
        if (const auto self = weak.lock()) {
            self->opening.raise();
        }
    };
    // The event carries no result, so a finished and a failed show look the same to the app.
    listener.closed = [weak](ShowResult) {
        if (const auto self = weak.lock()) {
            self->closed.raise();
        }
    };
    listener.clicked = [weak]() {
        if (const auto self = weak.lock()) {
            self->leavingApplication.raise();
        }
    };
    slot_->setListener(std::move(listener));
}

void PrimaryInterstitial::load(const AdRequest&) {
    slot_->load();
}

bool PrimaryInterstitial::isLoaded() const {
    return slot_->isLoaded();
}

void PrimaryInterstitial::show() {
    slot_->show();
}

const std::string& PrimaryInterstitial::unitId() const {
    return slot_->info().unitId;
}

}  // namespace quorvik
