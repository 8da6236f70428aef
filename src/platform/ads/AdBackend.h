#pragma once

#include <memory>

namespace quorvik {

class AdSlot;

// What serves the ads: it fills load requests and runs shows, and reports back to the slot at
// frame boundaries (AdSlot's report operations), never inside the request.
class AdBackend {
  public:
    virtual ~AdBackend() = default;
    virtual void load(const std::shared_ptr<AdSlot>& slot) = 0;
    virtual void show(const std::shared_ptr<AdSlot>& slot) = 0;
    // A frame boundary; `now` is the real time since the app started, in seconds.
    virtual void frameBoundary(double now) = 0;
};

}  // namespace quorvik
