#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/core/Event.h"

namespace quorvik {

class AdBackend;
class AdSlot;

// An interstitial of the primary network, made for one unit id. Its five events arrive at
// frame boundaries. Once the app no longer holds the object, nothing more is reported.
class PrimaryInterstitial : public std::enable_shared_from_this<PrimaryInterstitial> {
  public:
    static std::shared_ptr<PrimaryInterstitial> create(AdBackend& backend, std::string unitId);
    PrimaryInterstitial(const PrimaryInterstitial&) = delete;
    PrimaryInterstitial& operator=(const PrimaryInterstitial&) = delete;

    Event<> loaded;
    // The network's message.
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<> closed;
    // The viewer followed the ad out of the app.
    Event<> leavingApplication;

    void load(const AdRequest& request);
    bool isLoaded() const;
    // Shows a loaded interstitial; otherwise only logs.
    void show();
    const std::string& unitId() const;

  private:
    PrimaryInterstitial(AdBackend& backend, std::string unitId);
    void listen();

    std::shared_ptr<AdSlot> slot_;
};

}  // namespace quorvik
