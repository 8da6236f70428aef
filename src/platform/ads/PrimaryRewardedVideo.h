#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdReward.h"
#include "platform/core/Event.h"

namespace quorvik {

class AdBackend;
class AdSlot;

// The primary network's rewarded video: one object per process, shared by everyone who asks
// the network for it. A video watched to the end reports rewarded, then closed; one left early
// reports closed only. Handlers stay attached for the life of the process, so a handler that
// reaches a component must check that it still exists.
class PrimaryRewardedVideo : public std::enable_shared_from_this<PrimaryRewardedVideo> {
  public:
    static std::shared_ptr<PrimaryRewardedVideo> create(AdBackend& backend);
    PrimaryRewardedVideo(const PrimaryRewardedVideo&) = delete;
    PrimaryRewardedVideo& operator=(const PrimaryRewardedVideo&) = delete;

    Event<const AdReward&> rewarded;
    Event<> closed;

    // Loads for `unitId`; ignored while a video is loading, loaded or showing.
    void load(const AdRequest& request, const std::string& unitId);
    bool isLoaded() const;
    // Shows a loaded video; otherwise only logs.
    void show();

  private:
    explicit PrimaryRewardedVideo(AdBackend& backend);
    void listen();

    std::shared_ptr<AdSlot> slot_;
};

}  // namespace quorvik
