/*
 * Simulates ad networks by turning loads and shows into entries on a timeline, measured on the
 * clock that frameBoundary last set. A load resolves after its configured delay, a full-screen
 * show becomes an open and a close, and a banner only opens. The requests just schedule; slots
 * hear the outcome when frameBoundary runs what has come due. Slots are held weakly, so letting go
 * of one silences its pending reports. Clicks and hand-injected events travel the same timeline,
 * while show counts and the ad on screen are kept for queries.
 */
#include "platform/ads/AdSandbox.h"

#include <algorithm>
#include <optional>

#include "platform/ads/AdSlot.h"
#include "platform/core/Log.h"

namespace quorvik {

void AdSandbox::load(const std::shared_ptr<AdSlot>& slot) {
    // Slots that are gone are pruned here, and a slot that loads again is not added twice;
    // otherwise deliver would inject the same event into it more than once.
    std::erase_if(requested_, [](const auto& w) { return w.expired(); });
    if (std::none_of(requested_.begin(), requested_.end(),
                     [&](const auto& w) { return w.lock() == slot; })) {
        requested_.push_back(slot);
    }
    const AdKindSettings& settings = settings_.get(slot->info().network, slot->info().kind);
    std::string message = settings.errorMessage.empty() ? AdKindSettings::kDefaultErrorMessage
                                                        : settings.errorMessage;
    // Fill, message and delay are copied at the request, so changing the settings later does not
    // alter a load already under way.
    timeline_.at(now_ + settings.loadSeconds,
                 [weak = std::weak_ptr<AdSlot>(slot), fill = settings.fill, message]() {
                     const auto slot = weak.lock();
                     if (!slot) {
                         return;
                     }
                     switch (fill) {
                         case AdFill::Fill:
                             Log::debugf("Sandbox: {} filled", slot->info().label());
                             slot->reportLoaded();
                             break;
                         case AdFill::NoFill:
                             Log::debugf("Sandbox: {} has no fill", slot->info().label());
                             slot->reportFailed(kNoFillMessage);
                             break;
                         case AdFill::Error:
                             Log::debugf("Sandbox: {} failed: {}", slot->info().label(), message);
                             slot->reportFailed(message);
                             break;
                     }
                 });
}

void AdSandbox::show(const std::shared_ptr<AdSlot>& slot) {
    if (slot->info().fullScreen) {
        showFullScreen(slot);
    } else {
        showBanner(slot);
    }
}

void AdSandbox::showFullScreen(const std::shared_ptr<AdSlot>& slot) {
    const AdSlotInfo& info = slot->info();
    const AdKindSettings& settings = settings_.get(info.network, info.kind);
    const ShowResult result = info.rewarded ? settings.result : ShowResult::Finished;
    // Numbers this show so that its close can be told from another's.
    const std::uint64_t show = ++lastShow_;
    const std::weak_ptr<AdSlot> weak = slot;
    if (result == ShowResult::Failed) {
        // A failed show takes no screen time and is not counted, but its report still goes through
        // the timeline rather than back inside the request.
        timeline_.at(now_, [this, show, weak]() { close(show, weak, ShowResult::Failed); });
        return;
    }
    // One full-screen ad at a time: a second one comes up when the first has closed.
    const double start = std::max(now_, fullScreenFreeAt_);
    // With a 2-second show time, two shows requested at 10 run from 10 to 12 and from 12 to 14.
    const double end = start + settings.showSeconds;
    fullScreenFreeAt_ = end;
    // Counted when requested, so a show still waiting for its turn is already in the totals.
    countShow(info);
    timeline_.at(start, [this, show, weak, info, end]() { open(show, weak, info, end); });
    timeline_.at(end, [this, show, weak, result]() { close(show, weak, result); });
}

void AdSandbox::showBanner(const std::shared_ptr<AdSlot>& slot) {
    countShow(slot->info());
    std::erase_if(banners_, [](const std::weak_ptr<AdSlot>& weak) { return weak.expired(); });
    banners_.push_back(slot);
    timeline_.at(now_, [weak = std::weak_ptr<AdSlot>(slot)]() {
        if (const auto slot = weak.lock()) {
            slot->reportOpened();
        }
    });
}

void AdSandbox::open(std::uint64_t show, const std::weak_ptr<AdSlot>& slot, const AdSlotInfo& info,
                     double endsAt) {
    // Set even if the slot is gone by now: the ad then still occupies the screen until its end
    // time, but nobody receives the reports.
    current_ = Current{show, slot, info, endsAt};
    if (const auto s = slot.lock()) {
        s->reportOpened();
    }
}

void AdSandbox::close(std::uint64_t show, const std::weak_ptr<AdSlot>& slot, ShowResult result) {
    // Only the show that is up may clear the record. A failed show closes without ever opening,
    // possibly while another ad is on screen, and that ad must stay current.
    if (current_ && current_->show == show) {
        current_.reset();
    }
    if (const auto s = slot.lock()) {
        s->reportClosed(result);
    }
}

void AdSandbox::frameBoundary(double now) {
    // The clock moves first, so whatever the due entries schedule or query already sees the new
    // time.
    now_ = now;
    timeline_.runDue(now_);
}

void AdSandbox::countShow(const AdSlotInfo& info) {
    for (ShowCount& s : shows_) {
        if (s.network == info.network && s.kind == info.kind) {
            ++s.count;
            return;
        }
    }
    shows_.push_back({info.network, info.kind, 1});
}

std::size_t AdSandbox::showCount(std::string_view network, std::string_view kind) const {
    for (const ShowCount& s : shows_) {
        if (s.network == network && s.kind == kind) {
            return s.count;
        }
    }
    return 0;
}

std::size_t AdSandbox::showTotal() const {
    std::size_t total = 0;
    for (const ShowCount& s : shows_) {
        total += s.count;
    }
    return total;
}

std::optional<ShowingAd> AdSandbox::showing() const {
    if (!current_) {
        return std::nullopt;
    }
    // A frame can land past the end before the close has run: with an end at 12 and now at 12.3,
    // this gives 0 rather than -0.3.
    return ShowingAd{current_->info.network, current_->info.kind, current_->info.unitId,
                     std::max(0.0, current_->endsAt - now_)};
}

std::vector<AdSlotInfo> AdSandbox::banners() const {
    std::vector<AdSlotInfo> up;
    for (const auto& weak : banners_) {
        const auto slot = weak.lock();
        // The list may still hold banners that are alive but no longer up, so the slot's state
        // decides.
        if (slot && slot->state() == AdSlot::State::Showing) {
            up.push_back(slot->info());
        }
    }
    return up;
}

bool AdSandbox::clickShowing() {
    if (!current_) {
        return false;
    }
    // The click is reported through the timeline; true means that an ad was up, not that its slot
    // still exists to hear of it.
    timeline_.at(now_, [weak = current_->slot]() {
        if (const auto slot = weak.lock()) {
            slot->reportClicked();
        }
    });
    return true;
}

namespace {

std::optional<AdSlot::Injected> slotEvent(std::string_view event) {
    using E = AdSlot::Injected;
    static constexpr std::pair<std::string_view, E> kEvents[] = {
        {"loaded", E::Loaded},   {"failed", E::Failed},     {"opened", E::Opened},
        {"closed", E::Closed},   {"finished", E::Finished}, {"skipped", E::Skipped},
        {"clicked", E::Clicked},
    };
    for (const auto& [name, e] : kEvents) {
        if (name == event) {
            return e;
        }
    }
    return std::nullopt;
}

}  // namespace

bool AdSandbox::isEvent(std::string_view event) {
    return slotEvent(event).has_value();
}

bool AdSandbox::deliver(std::string_view network, std::string_view kind, std::string_view event) {
    const auto injected = slotEvent(event);
    if (!injected) {
        return false;
    }
    // Every live slot of this network and kind that has requested a load gets the event, whatever
    // its state. The result tells whether one matched; the injection itself comes later, from the
    // timeline.
    bool any = false;
    for (const auto& weak : requested_) {
        const auto slot = weak.lock();
        if (!slot || slot->info().network != network || slot->info().kind != kind) {
            continue;
        }
        any = true;
        timeline_.at(now_, [weak, e = *injected] {
            if (const auto s = weak.lock()) {
                s->inject(e);
            }
        });
    }
    return any;
}

}  // namespace quorvik
