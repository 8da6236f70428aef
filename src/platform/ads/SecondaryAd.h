#pragma once

#include <memory>
#include <string>

#include "platform/ads/SecondaryAdReporter.h"
#include "platform/ads/ShowResult.h"

namespace quorvik {

class AdBackend;
class AdSlot;
class SceneObject;

// A full-screen ad of the secondary network, interstitial or rewarded video, made for one
// placement id. Callbacks arrive at frame boundaries, only while the object the ad is bound to
// exists, and never after dispose(). A shown ad reports its impression, then (rewarded videos)
// the server validation, then its close and the end of its screen.
class SecondaryAd : public std::enable_shared_from_this<SecondaryAd> {
  public:
    enum class Kind { Interstitial, RewardedVideo };

    static std::shared_ptr<SecondaryAd> create(AdBackend& backend, Kind kind,
                                               std::string placementId);
    SecondaryAd(const SecondaryAd&) = delete;
    SecondaryAd& operator=(const SecondaryAd&) = delete;

    // Ties the ad's callbacks to the component's object: once it is gone they stop.
    void bind(SceneObject& object) { reporter_.bind(object); }
    void setCallbacks(SecondaryAdCallbacks callbacks) {
        reporter_.setCallbacks(std::move(callbacks));
    }
    void load();
    // Shows a loaded ad; otherwise only logs.
    void show();
    void dispose();

    Kind kind() const { return kind_; }
    const std::string& placementId() const;
    bool isDisposed() const { return reporter_.stopped(); }

  private:
    SecondaryAd(AdBackend& backend, Kind kind, std::string placementId);
    void listen();
    void closed(ShowResult result);

    Kind kind_;
    std::shared_ptr<AdSlot> slot_;
    SecondaryAdReporter reporter_;
};

}  // namespace quorvik
