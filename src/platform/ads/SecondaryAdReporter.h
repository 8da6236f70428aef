#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdSlot.h"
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

    // The slot listener every secondary ad shares: loaded, failed, opened and clicked go to
    // the owner's reporter. Each report holds the owner while its callbacks run, since a
    // callback may dispose of the ad and drop the app's last reference to it.
    template <typename Owner>
    static AdSlot::Listener listenerFor(std::weak_ptr<Owner> owner,
                                        SecondaryAdReporter Owner::*reporter);

  private:
    bool canReport() const { return !stopped_ && (!bound_ || !boundTo_.empty()); }

    SecondaryAdCallbacks callbacks_;
    Handle<SceneObject> boundTo_;
    bool bound_ = false;
    bool stopped_ = false;
};

template <typename Owner>
AdSlot::Listener SecondaryAdReporter::listenerFor(std::weak_ptr<Owner> owner,
                                                  SecondaryAdReporter Owner::*reporter) {
    auto report = [owner, reporter](std::function<void()> SecondaryAdCallbacks::*which) {
        return [owner, reporter, which]() {
            if (const auto self = owner.lock()) {
                ((*self).*reporter).report(which);
            }
        };
    };
    AdSlot::Listener listener;
    listener.loaded = report(&SecondaryAdCallbacks::didLoad);
    listener.failed = [owner, reporter](const std::string& error) {
        if (const auto self = owner.lock()) {
            ((*self).*reporter).reportFailure(error);
        }
    };
    listener.opened = report(&SecondaryAdCallbacks::willLogImpression);
    listener.clicked = report(&SecondaryAdCallbacks::didClick);
    return listener;
}

}  // namespace quorvik
