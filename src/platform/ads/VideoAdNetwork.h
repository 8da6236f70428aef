#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/ShowResult.h"
#include "platform/ads/VideoShowOptions.h"

namespace quorvik {

class AdBackend;
class AdSlot;

// The video ad network: full-screen videos by placement. Once initialised it loads each
// placement by itself, and loads it again after each show.
class VideoAdNetwork {
  public:
    // The placement used when none is named.
    static constexpr const char* kDefaultPlacement = "video";

    explicit VideoAdNetwork(AdBackend& backend);
    ~VideoAdNetwork();
    VideoAdNetwork(const VideoAdNetwork&) = delete;
    VideoAdNetwork& operator=(const VideoAdNetwork&) = delete;

    // Later calls are ignored.
    void initialize(const std::string& gameId, bool testMode);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    bool isReady() const { return isReady(kDefaultPlacement); }
    bool isReady(std::string_view placement) const;
    // Shows the placement when it is ready; otherwise only logs, and no result is reported.
    void show() { show(kDefaultPlacement, {}); }
    void show(std::string_view placement, VideoShowOptions options);

  private:
    void closed(const std::string& placement, ShowResult result);

    AdBackend& backend_;
    std::map<std::string, std::shared_ptr<AdSlot>, std::less<>> placements_;
    std::map<std::string, std::function<void(ShowResult)>, std::less<>> resultCallbacks_;
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
};

}  // namespace quorvik
