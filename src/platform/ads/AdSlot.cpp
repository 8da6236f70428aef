/*
 * Moves one ad through its states. load() and show() check the state, set the new one and hand the
 * slot to the backend, which answers through the report methods; a report that fits updates the
 * state before the listener hears of it. A handler can therefore load or show again from inside
 * its own event. inject() skips these checks and sets the state itself.
 */
#include "platform/ads/AdSlot.h"

#include "platform/ads/AdBackend.h"
#include "platform/core/Log.h"

namespace quorvik {

namespace {

// A handler may dispose of the ad or drop it; a copy keeps the function alive while it runs.
template <typename F, typename... Args>
void notify(const F& handler, Args&&... args) {
    if (handler) {
        F copy = handler;
        copy(std::forward<Args>(args)...);
    }
}

}  // namespace

bool AdSlot::load() {
    switch (state_) {
        case State::Empty:
            state_ = State::Loading;
            // The state is already Loading here, so a report made during this call would be
            // accepted. shared_from_this() needs the slot to be owned by a shared_ptr.
            backend_.load(shared_from_this());
            return true;
        case State::Loading:
        case State::Loaded:
        case State::Showing:
            Log::debugf("{} is already loading, loaded or showing; load ignored", info_.label());
            return false;
        case State::Disposed:
            Log::warningf("{} was disposed; load ignored", info_.label());
            return false;
    }
    return false;
}

bool AdSlot::show() {
    if (state_ != State::Loaded) {
        Log::warningf("{} is not loaded; nothing is shown", info_.label());
        return false;
    }
    state_ = State::Showing;
    // Lets reportOpened() through once per show and holds back clicks until it has come.
    opened_ = false;
    backend_.show(shared_from_this());
    return true;
}

void AdSlot::reportLoaded() {
    if (state_ != State::Loading) {
        return;
    }
    state_ = State::Loaded;
    notify(listener_.loaded);
}

void AdSlot::reportFailed(const std::string& message) {
    if (state_ != State::Loading) {
        return;
    }
    // Back to Empty first, so a failed handler may call load() again at once.
    state_ = State::Empty;
    notify(listener_.failed, message);
}

void AdSlot::reportOpened() {
    if (state_ != State::Showing || opened_) {
        return;
    }
    opened_ = true;
    notify(listener_.opened);
}

void AdSlot::reportClosed(ShowResult result) {
    if (state_ != State::Showing) {
        return;
    }
    state_ = State::Empty;
    notify(listener_.closed, result);
}

void AdSlot::reportClicked() {
    // Clicks before the opening are dropped; after it, each one is passed on.
    if (state_ != State::Showing || !opened_) {
        return;
    }
    notify(listener_.clicked);
}

void AdSlot::inject(Injected event) {
    switch (event) {
        case Injected::Loaded:
            state_ = State::Loaded;
            notify(listener_.loaded);
            break;
        case Injected::Failed:
            state_ = State::Empty;
            notify(listener_.failed, std::string("Injected failure"));
            break;
        case Injected::Opened:
            state_ = State::Showing;
            opened_ = true;
            notify(listener_.opened);
            break;
        case Injected::Closed:
        case Injected::Finished:
        case Injected::Skipped:
            state_ = State::Empty;
            // A plain Closed carries ShowResult::Failed, so it earns no reward from a rewarded
            // video.
            notify(listener_.closed, event == Injected::Finished  ? ShowResult::Finished
                                     : event == Injected::Skipped ? ShowResult::Skipped
                                                                  : ShowResult::Failed);
            break;
        case Injected::Clicked:
            notify(listener_.clicked);
            break;
    }
}

}  // namespace quorvik
