#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/AdKindSettings.h"

namespace quorvik {

// The sandbox networks' settings: one AdKindSettings per network and kind of ad (see AdNames).
//
// The app's --ads option sets them, as a comma-separated list applied left to right:
//   fill | none | error[:message] | finished | skipped | failed     every network and kind
//   <network>=<outcome>, <network>.<kind>=<outcome>                 one network, one kind
//   load=<seconds>, show=<seconds>, <network>[.<kind>].load=...      load and show times
// "finished", "skipped" and "failed" fill and set how rewarded ads and videos end. Networks:
// primary, secondary (kinds interstitial, rewarded, banner) and video (kinds: its placements
// video and rewardedVideo). Examples: "none", "primary.interstitial=fill,video=none",
// "secondary=error:timeout,show=0.5".
class AdSandboxSettings {
  public:
    // Every kind fills; full-screen ads stay up for 2 s.
    static AdSandboxSettings forApp();
    // As forApp(), but shows end at once: headless runs do not wait for ads.
    static AdSandboxSettings forHeadless();

    // Every network and kind, in a fixed order.
    static const std::vector<std::pair<std::string, std::string>>& kinds();

    // The settings of a kind; an unknown network or kind reads the defaults.
    const AdKindSettings& get(std::string_view network, std::string_view kind) const;
    // Null for an unknown network or kind.
    AdKindSettings* find(std::string_view network, std::string_view kind);

    // Applies an --ads value. On a bad value nothing changes and `error` says what is wrong.
    bool apply(std::string_view option, std::string* error);

  private:
    explicit AdSandboxSettings(double showSeconds);

    std::map<std::string, AdKindSettings, std::less<>> byKind_;
    AdKindSettings defaults_;
};

}  // namespace quorvik
