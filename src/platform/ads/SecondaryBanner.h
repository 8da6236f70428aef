#pragma once

#include <memory>
#include <string>

#include "platform/ads/SecondaryAdReporter.h"

namespace quorvik {

class AdBackend;
class AdSlot;
class SceneObject;
struct AdSlotInfo;

// The secondary network's banner sizes: the app uses the 50-pixel-high banner.
enum class SecondaryBannerSize { Banner50 };
// Where a secondary banner sits; the app places its banner itself (custom, at x and y).
enum class SecondaryBannerPosition { Top, Bottom, Custom };

// A banner of the secondary network: load, then show at a position; it stays until disposed.
// Callbacks as for SecondaryAd: load, failure, impression (when it appears) and click.
class SecondaryBanner : public std::enable_shared_from_this<SecondaryBanner> {
  public:
    static std::shared_ptr<SecondaryBanner> create(AdBackend& backend, std::string placementId,
                                                   SecondaryBannerSize size);
    SecondaryBanner(const SecondaryBanner&) = delete;
    SecondaryBanner& operator=(const SecondaryBanner&) = delete;

    void bind(SceneObject& object) { reporter_.bind(object); }
    void setCallbacks(SecondaryAdCallbacks callbacks) {
        reporter_.setCallbacks(std::move(callbacks));
    }
    void load();
    // Shows a loaded banner with its top-left corner at (x, y); otherwise only logs.
    void show(int x, int y);
    void dispose();

    bool isShowing() const;
    const AdSlotInfo& info() const;

  private:
    SecondaryBanner(AdBackend& backend, std::string placementId, SecondaryBannerSize size);
    void listen();

    std::shared_ptr<AdSlot> slot_;
    SecondaryAdReporter reporter_;
};

}  // namespace quorvik
