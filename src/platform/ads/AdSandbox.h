#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdBackend.h"
#include "platform/ads/AdSandboxSettings.h"
#include "platform/ads/AdSlotInfo.h"
#include "platform/ads/AdTimeline.h"
#include "platform/ads/ShowingAd.h"

namespace quorvik {

// The sandbox that serves the three networks here: every load fills, finds nothing or fails
// as the settings say, after the load time; full-screen ads come up one at a time (a second
// show waits for the first to close) and close after the show length with the set result;
// banners stay up until destroyed. Time is real time, whatever the game's time scale.
// Outcomes arrive at frame boundaries, never inside the call that caused them.
class AdSandbox : public AdBackend {
  public:
    static constexpr const char* kNoFillMessage = "No fill";

    explicit AdSandbox(AdSandboxSettings settings = AdSandboxSettings::forApp())
        : settings_(std::move(settings)) {}

    // Changes apply to loads and shows requested from then on.
    AdSandboxSettings& settings() { return settings_; }

    void load(const std::shared_ptr<AdSlot>& slot) override;
    void show(const std::shared_ptr<AdSlot>& slot) override;
    void frameBoundary(double now) override;

    // Ads shown (banners when they appear, full-screen ads when asked to show, unless the
    // show fails): counted per network and kind, not listed, so that a long run stays flat.
    std::size_t showCount(std::string_view network, std::string_view kind) const;
    std::size_t showTotal() const;
    std::optional<ShowingAd> showing() const;
    std::vector<AdSlotInfo> banners() const;
    // The viewer taps the full-screen ad up now; reported at the next boundary. False when
    // nothing is up.
    bool clickShowing();
    std::size_t pendingCount() const { return timeline_.pendingCount(); }

    // Reports `event` ("loaded", "failed", "opened", "closed", "finished", "skipped",
    // "clicked") at the next boundary to every live ad of that network and kind that has been
    // asked to load, for orders the sandbox would not make by itself. False for an unknown
    // event or when no such ad exists.
    bool deliver(std::string_view network, std::string_view kind, std::string_view event);
    static bool isEvent(std::string_view event);

  private:
    struct Current {
        std::uint64_t show = 0;
        std::weak_ptr<AdSlot> slot;
        AdSlotInfo info;
        double endsAt = 0.0;
    };

    struct ShowCount {
        std::string network;
        std::string kind;
        std::size_t count = 0;
    };

    void countShow(const AdSlotInfo& info);
    void showFullScreen(const std::shared_ptr<AdSlot>& slot);
    void showBanner(const std::shared_ptr<AdSlot>& slot);
    void open(std::uint64_t show, const std::weak_ptr<AdSlot>& slot, const AdSlotInfo& info,
              double endsAt);
    void close(std::uint64_t show, const std::weak_ptr<AdSlot>& slot, ShowResult result);

    AdSandboxSettings settings_;
    AdTimeline timeline_;
    double now_ = 0.0;
    double fullScreenFreeAt_ = 0.0;
    std::uint64_t lastShow_ = 0;
    std::optional<Current> current_;
    std::vector<std::weak_ptr<AdSlot>> banners_;
    std::vector<std::weak_ptr<AdSlot>> requested_;
    std::vector<ShowCount> shows_;  // one entry per network and kind shown
};

}  // namespace quorvik
