/*
 * Wraps an AdSlot as a banner that shows itself. The constructor describes the banner to the slot
 * and installs a listener; load() starts the slot, and the loaded report leads straight to show()
 * without the app taking part. Failures only reach the log, so the app learns the outcome by
 * asking isShowing().
 */
#include "platform/ads/PrimaryBanner.h"

#include "platform/ads/AdNames.h"
#include "platform/ads/AdSlot.h"
#include "platform/core/Log.h"

namespace quorvik {

namespace {

const char* sizeName(PrimaryBannerSize size) {
    return size == PrimaryBannerSize::SmartBanner ? "smart banner" : "medium rectangle";
}

const char* positionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return "top";
        case BannerPosition::Center:
            return "center";
        case BannerPosition::Bottom:
            return "bottom";
    }
    return "top";
}

}  // namespace

std::shared_ptr<PrimaryBanner> PrimaryBanner::create(AdBackend& backend, std::string unitId,
                                                     PrimaryBannerSize size,
                                                     BannerPosition position) {
    return std::shared_ptr<PrimaryBanner>(
        new PrimaryBanner(backend, std::move(unitId), size, position));
}

PrimaryBanner::PrimaryBanner(AdBackend& backend, std::string unitId, PrimaryBannerSize size,
                             BannerPosition position) {
    AdSlotInfo info{AdNames::kPrimary, AdNames::kBanner, std::move(unitId)};
    // AdSlotInfo starts out as full-screen, so a banner must clear this.
    info.fullScreen = false;
    info.size = sizeName(size);
    info.position = positionName(position);
    slot_ = std::make_shared<AdSlot>(backend, std::move(info));
    AdSlot::Listener listener;
    // The slot owns the listener, so a shared_ptr captured here would keep the slot alive for
    // ever.
    const std::weak_ptr<AdSlot> weak = slot_;
    listener.loaded = [weak]() {
        if (const auto slot = weak.lock()) {
            // The slot is already Loaded when this runs, so show() accepts it.
            slot->show();
        }
    };
    listener.failed = [weak](const std::string& message) {
        if (const auto slot = weak.lock()) {
            Log::debugf("{} failed to load: {}", slot->info().label(), message);
        }
    };
    slot_->setListener(std::move(listener));
}

void PrimaryBanner::load(const AdRequest&) {
    slot_->load();
}

void PrimaryBanner::destroy() {
    // Disposal is final: a later load() only logs a warning.
    slot_->dispose();
}

bool PrimaryBanner::isShowing() const {
    return slot_->state() == AdSlot::State::Showing;
}

const AdSlotInfo& PrimaryBanner::info() const {
    return slot_->info();
}

}  // namespace quorvik
