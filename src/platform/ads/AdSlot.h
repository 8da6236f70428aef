#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdSlotInfo.h"
#include "platform/ads/ShowResult.h"

namespace quorvik {

class AdBackend;

// The state of one ad, shared by every network: empty, loading, loaded, showing, or disposed.
// The network's ad objects drive it with load/show/dispose and learn the outcome through the
// listener, which the backend's reports call at frame boundaries. Reports that no longer fit
// the state (an ad disposed while it loaded) are dropped.
class AdSlot : public std::enable_shared_from_this<AdSlot> {
  public:
    enum class State { Empty, Loading, Loaded, Showing, Disposed };

    struct Listener {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failed;
        // A full-screen ad came up, a banner appeared.
        std::function<void()> opened;
        std::function<void(ShowResult result)> closed;
        std::function<void()> clicked;
    };

    AdSlot(AdBackend& backend, AdSlotInfo info) : backend_(backend), info_(std::move(info)) {}
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    void setListener(Listener listener) { listener_ = std::move(listener); }
    const AdSlotInfo& info() const { return info_; }
    // Changing the unit id or a banner's place; only while empty, loaded or showing a banner.
    AdSlotInfo& editInfo() { return info_; }
    State state() const { return state_; }
    bool isLoaded() const { return state_ == State::Loaded; }

    // Starts loading unless already loading, loaded or showing (a debug line then says so).
    bool load();
    // Shows a loaded ad; anything else only logs.
    bool show();
    // Nothing more is reported after this.
    void dispose() { state_ = State::Disposed; }

    // The backend's reports.
    void reportLoaded();
    void reportFailed(const std::string& message);
    void reportOpened();
    void reportClosed(ShowResult result);
    void reportClicked();

    // For scripted runs, orders the network would not make: the event reaches the listener
    // whatever state the ad is in, and the state follows it.
    enum class Injected { Loaded, Failed, Opened, Closed, Finished, Skipped, Clicked };
    void inject(Injected event);

  private:
    AdBackend& backend_;
    AdSlotInfo info_;
    Listener listener_;
    State state_ = State::Empty;
    bool opened_ = false;
};

}  // namespace quorvik
