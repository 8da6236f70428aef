#pragma once

#include <string>

namespace quorvik {

// What one ad is: its network and kind (see AdNames), the unit or placement id it is loaded
// for, and how it appears.
struct AdSlotInfo {
    AdSlotInfo() = default;
    AdSlotInfo(std::string network_, std::string kind_, std::string unitId_)
        : network(std::move(network_)), kind(std::move(kind_)), unitId(std::move(unitId_)) {}

    std::string network;
    std::string kind;
    std::string unitId;
    // Full-screen ads show one at a time for a while and then close; banners stay up until
    // they are destroyed.
    bool fullScreen = true;
    // The viewer decides how a rewarded ad ends, so its show has a result.
    bool rewarded = false;
    // Banners: the size's name, and where: "top", "center", "bottom", or "custom" at (x, y).
    std::string size;
    std::string position;
    int x = 0;
    int y = 0;

    // "primary interstitial \"unit\"", for log lines.
    std::string label() const { return network + " " + kind + " \"" + unitId + "\""; }
};

}  // namespace quorvik
