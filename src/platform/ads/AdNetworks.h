#pragma once

#include <memory>

#include "platform/ads/AdBackend.h"
#include "platform/ads/PrimaryAdNetwork.h"
#include "platform/ads/SecondaryAdNetwork.h"
#include "platform/ads/VideoAdNetwork.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

class AdSandbox;

// The three ad networks as the app reaches them, served by one backend (the sandbox here).
// Their events and callbacks arrive on the main thread at the start of a frame, before the
// scene load and the frame's steps, never inside the call that caused them.
class AdNetworks : public RuntimeService {
  public:
    explicit AdNetworks(std::unique_ptr<AdBackend> backend);
    ~AdNetworks() override;

    PrimaryAdNetwork& primary() { return primary_; }
    SecondaryAdNetwork& secondary() { return secondary_; }
    VideoAdNetwork& video() { return video_; }

    AdBackend& backend() { return *backend_; }
    // The sandbox's settings and record; null when another backend serves.
    AdSandbox* sandbox();

    void beginFrame(Runtime& runtime) override;

  private:
    // Declared first so that it outlives the networks' ads.
    std::unique_ptr<AdBackend> backend_;
    PrimaryAdNetwork primary_;
    SecondaryAdNetwork secondary_;
    VideoAdNetwork video_;
};

}  // namespace quorvik
