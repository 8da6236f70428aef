#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"

namespace quorvik {

class AdBackend;
class AdSlot;
struct AdSlotInfo;

enum class PrimaryBannerSize { SmartBanner, MediumRectangle };
enum class BannerPosition { Top, Center, Bottom };

// A banner of the primary network: it appears as soon as it has loaded and stays until it is
// destroyed (or the app lets go of it).
class PrimaryBanner {
  public:
    static std::shared_ptr<PrimaryBanner> create(AdBackend& backend, std::string unitId,
                                                 PrimaryBannerSize size, BannerPosition position);
    PrimaryBanner(const PrimaryBanner&) = delete;
    PrimaryBanner& operator=(const PrimaryBanner&) = delete;

    void load(const AdRequest& request);
    void destroy();
    bool isShowing() const;
    const AdSlotInfo& info() const;

  private:
    PrimaryBanner(AdBackend& backend, std::string unitId, PrimaryBannerSize size,
                  BannerPosition position);

    std::shared_ptr<AdSlot> slot_;
};

}  // namespace quorvik
