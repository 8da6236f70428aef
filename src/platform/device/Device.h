#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/AddressLauncher.h"
#include "platform/device/PhoneClock.h"
#include "platform/device/Screen.h"
#include "platform/device/Screenshots.h"
#include "platform/device/WebRequests.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

// The phone's services as the app reaches them: quitting, opening addresses, keeping the
// screen awake, vibration, internet reachability, the local clock, the screen and its capture,
// and web requests. Everything the app asked for is kept, so tests and scripted runs can check
// it whichever opener, capturer or front end is plugged in.
//
// Requests that take time (a resolution change, a web request) finish at the next frame
// boundary; captures are written at the end of the frame that asked for them.
class Device : public RuntimeService {
  public:
    // Captures go to `dataFolder`'s screenshots folder; without one they are refused.
    explicit Device(Runtime& runtime, std::filesystem::path dataFolder = {});

    // Ends the app after this frame (the runtime's quit request).
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Opens http, https and market addresses; anything else is refused with an error line.
    bool openAddress(std::string_view address) { return addresses_.open(address); }
    AddressLauncher& addresses() { return addresses_; }
    const AddressLauncher& addresses() const { return addresses_; }

    // Whether the screen must never dim or sleep while the app runs (the front end applies it).
    void setNeverSleep(bool neverSleep) { neverSleep_ = neverSleep; }
    bool neverSleep() const { return neverSleep_; }

    void vibrate();
    int vibrateCount() const { return vibrateCount_; }

    // Headless runs have no network; the front end may report one.
    bool isInternetReachable() const { return internetReachable_; }
    void setInternetReachable(bool reachable) { internetReachable_ = reachable; }

    PhoneClock& clock() { return clock_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    Screenshots& screenshots() { return screenshots_; }
    const Screenshots& screenshots() const { return screenshots_; }

    std::shared_ptr<WebRequest> webRequest(std::string url) { return web_.get(std::move(url)); }
    WebRequests& web() { return web_; }

    void beginFrame(Runtime& runtime) override;
    void endFrame(Runtime& runtime) override;

  private:
    Runtime& runtime_;
    AddressLauncher addresses_;
    PhoneClock clock_;
    Screen screen_;
    Screenshots screenshots_;
    WebRequests web_;
    int vibrateCount_ = 0;
    bool neverSleep_ = false;
    bool internetReachable_ = false;
    bool quitRequested_ = false;
};

}  // namespace quorvik
