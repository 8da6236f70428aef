#pragma once

#include <functional>
#include <string>

#include "platform/ads/SecondaryAdCallbacks.h"
#include "platform/core/Handle.h"

namespace quorvik {

class SceneObject;

// Delivers a secondary-network ad's callbacks: only while the object the ad is bound to exists
// and until the ad is disposed. A callback may dispose of the ad; it runs from a copy.
class SecondaryAdReporter {
  public:
    void bind(SceneObject& object);
    void setCallbacks(SecondaryAdCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    void report(std::function<void()> SecondaryAdCallbacks::*which) const;
    void reportFailure(const std::string& error) const;

  private:
    bool canReport() const { return !stopped_ && (!bound_ || !boundTo_.empty()); }

    SecondaryAdCallbacks callbacks_;
    Handle<SceneObject> boundTo_;
    bool bound_ = false;
    bool stopped_ = false;
};

}  // namespace quorvik
