/*
 * Ties an SDL window to a runtime and runs each frame's events, display and pacing. open() makes
 * the window, hands the runtime its drawer, input, screen, clipboard and sound pieces, and chooses
 * how frames are paced. Then handleEvents() stamps a frame's start and routes its events, and
 * present() swaps, times the frame, feeds that time to the scale budget and sleeps where the swap
 * does not wait. The state they share lives in Impl, whose raw pointers refer to objects the
 * runtime owns, so open() has to succeed before frames are handled.
 */
#include "frontend/FrontEnd.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "frontend/FrameBudget.h"
#include "frontend/FrameTimes.h"
#include "frontend/HostSeams.h"
#include "frontend/RasterThreads.h"
#include "frontend/SdlClipboard.h"
#include "frontend/SdlInputSource.h"
#include "frontend/Window.h"
#include "frontend/audio/MixerAudioDevice.h"
#include "frontend/gl/AdOverlay.h"
#include "frontend/gl/GlFrameFence.h"
#include "frontend/gl/GlScreenCapturer.h"
#include "frontend/gl/SceneDrawer.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSandbox.h"
#include "platform/audio/Audio.h"
#include "platform/bridge/PhoneBridge.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/PngFile.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FramePacer.h"

namespace quorvik {

namespace {

using WallClock = std::chrono::steady_clock;

// Swaps that return this much faster than the display's period do not wait for it.
constexpr double kNoVsyncShare = 0.5;
// The average over a single frame says little, so the swap is judged once, after this many paced
// frames.
constexpr int kFramesToJudgeVsync = 30;

// The budget may go one step past the stage's own quality steps, and that extra step means off;
// hence the test for more than kQualitySteps.
std::string effectsState(int stepsDown) {
    if (stepsDown == 0) {
        return "at full quality";
    }
    if (stepsDown > PostEffectStage::kQualitySteps) {
        return "off";
    }
    return std::to_string(stepsDown) + (stepsDown == 1 ? " step down" : " steps down");
}

}  // namespace

// Members are destroyed in reverse order, so the fence and the host go before the window, which
// deletes the GL context. A member that needs the context belongs below window.
struct FrontEnd::Impl {
    Runtime* runtime = nullptr;
    Options options;
    Window window;
    GlFrameFence fence;
    SceneDrawer* drawer = nullptr;    // owned by the runtime
    SdlInputSource* input = nullptr;  // owned by the runtime's input service
    HostSeams host;
    // Set when vsync is refused in open(), or when present() finds that swaps do not wait; it is
    // not cleared again.
    bool sleepPacing = false;
    // Counts only paced frames whose swap is still believed to wait for the display.
    int framesShown = 0;
    double period = 1.0 / 60.0;
    WallClock::time_point lastShown;
    // Paces the frames where the swap does not wait for the display (sleepPacing).
    FramePacer pacer{1.0 / 60.0};
    bool neverSleep = false;
    bool shownOnce = false;
    WallClock::time_point opened;
    // Set by handleEvents(), so a frame's work takes in its events, its update, its drawing and
    // its present.
    WallClock::time_point frameStart;
    FrameTimes frameTimes;
    // Empty when the options give a fixed render scale; frameTimed() then leaves the drawer's
    // settings alone.
    std::optional<FrameBudget> budget;
    // The render scale of the last frame shown (the drawer goes with the runtime's services).
    float shownScale = 1.0f;

    // The automatic scale measures what the frames' times can show: their own work where no
    // wait for the display is in them, else the display's pace.
    void startBudget() {
        // Needs period, options.paced and sleepPacing to be settled first. Calling it again
        // replaces the budget, so the scale starts over from 1 and the effects from full quality.
        FrameBudget::Settings settings;
        const bool displayPaced = Window::pacedByBrowser() || (options.paced && !sleepPacing);
        settings.measure = displayPaced ? FrameBudget::Measure::Paced : FrameBudget::Measure::Work;
        // Without a display wait the target is 1/60 s whatever the display: on a 144 Hz screen a
        // frame may still take 16.7 ms before the scale drops.
        settings.budget = displayPaced ? period : 1.0 / 60.0;
        settings.effectSteps = PostEffectStage::kQualitySteps + 1;
        budget.emplace(settings);
    }

    // One frame shown: `work` from its start to the end of its present, `interval` since the
    // frame before was shown.
    void frameTimed(double work, double interval, WallClock::time_point now) {
        if (options.frameStats) {
            frameTimes.add(work);
        }
        // Read before the budget's new scale is set below, so it is the scale this frame was drawn
        // at and not the next one's.
        if (drawer != nullptr) {
            shownScale = drawer->renderScale();
        }
        if (!budget || drawer == nullptr) {
            return;
        }
        // The budget's clock counts seconds since open(), which keeps it from falling below zero,
        // the range its unset start time of -1 lies in.
        budget->addFrame(Window::pacedByBrowser() ? interval : work,
                         std::chrono::duration<double>(now - opened).count());
        PostEffectStage& effects = drawer->postEffects();
        // Compared only to log changes; the setters below run on every frame, so a scale set
        // elsewhere is overwritten while the budget is active.
        if (budget->scale() != drawer->renderScale() ||
            budget->effectReduction() != effects.qualityReduction()) {
            Log::debugf("Render scale {:.2f}, post effects {}", budget->scale(),
                        effectsState(budget->effectReduction()));
        }
        drawer->setRenderScale(budget->scale());
        effects.setQualityReduction(budget->effectReduction());
    }

    void reportScreenSize() {
        if (auto* device = runtime->service<Device>()) {
            const Letterbox area = window.gameArea();
            device->screen().setSize(area.width, area.height, window.isFullScreen());
        }
    }

    void plugInto(Runtime& rt) {
        if (auto* in = rt.service<Input>(); in != nullptr && options.windowInput) {
            auto source = std::make_unique<SdlInputSource>(window);
            // The plain pointer is taken before ownership moves on, because handleEvents() still
            // has to feed events to this source. It stays null without windowInput, and events
            // then stop at the front end.
            input = source.get();
            in->setSource(host.input(std::move(source)));
        }
        if (auto* device = rt.service<Device>()) {
            device->screenshots().setCapturer(std::make_unique<GlScreenCapturer>(window));
            // The handler captures this, so the runtime's device must not call it once the front
            // end is gone. It reports the new size at once and does not wait for the window event.
            device->screen().setResolutionHandler([this](const ResolutionRequest& request) {
                window.resize(request.width, request.height, request.fullScreen);
                reportScreenSize();
            });
        }
        if (auto* bridge = rt.service<PhoneBridge>()) {
            bridge->setClipboard(std::make_unique<SdlClipboard>());
        }
        if (auto* audio = rt.service<Audio>(); audio != nullptr && options.sound) {
            std::string error;
            if (auto device = MixerAudioDevice::open(&error)) {
                audio->setDevice(std::move(device));
            } else {
                Log::warningf("No sound: {}", error);
            }
        }
        // The host comes after the window's own pieces so that it can replace or wrap what they
        // set.
        host.plugInto(rt);
        reportScreenSize();
    }

    // A press while a test ad is up goes to the ad, never to the game beneath it.
    bool pressOnAd(const SDL_Event& e) {
        if (e.type != SDL_MOUSEBUTTONDOWN && e.type != SDL_FINGERDOWN) {
            return false;
        }
        auto* ads = runtime->service<AdNetworks>();
        AdSandbox* sandbox = ads != nullptr ? ads->sandbox() : nullptr;
        if (sandbox == nullptr || !sandbox->showing()) {
            return false;
        }
        // Finger positions are shares of the window from 0 to 1, while mouse positions are in
        // window points. At 0.5 across a window 540 points wide, a finger becomes 270, and both
        // then take the same path to game pixels.
        const Vec2 at =
            e.type == SDL_MOUSEBUTTONDOWN
                ? window.toGamePoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y))
                : window.toGamePoint(e.tfinger.x * static_cast<float>(window.pointWidth()),
                                     e.tfinger.y * static_cast<float>(window.pointHeight()));
        const Letterbox area = window.gameArea();
        if (AdOverlay::isOnAd(at,
                              {static_cast<float>(area.width), static_cast<float>(area.height)})) {
            sandbox->clickShowing();
        }
        // The press is swallowed even where it missed the ad; only the click depends on the hit.
        return true;
    }

    void onKey(const SDL_KeyboardEvent& key) {
        // Key repeat would flip the switches back and forth while a key is held.
        if (key.repeat != 0) {
            return;
        }
        if (key.keysym.sym == SDLK_F11) {
            window.toggleFullScreen();
            reportScreenSize();
        } else if (key.keysym.sym == SDLK_F3 && drawer != nullptr) {
            drawer->stats().toggle();
        } else if (key.keysym.sym == SDLK_F5) {
            reloadScene();
        } else if (key.keysym.sym == SDLK_F4 && drawer != nullptr) {
            PostEffectStage& effects = drawer->postEffects();
            effects.setEnabled(!effects.enabled());
            Log::debugf("Post effects {}", effects.enabled() ? "on" : "off");
        }
    }

    // For tuning a scene file while the app runs: the scene loads again by its index, and the
    // kept scene files are dropped so that they are read again (what survives loads stays).
    void reloadScene() {
        SceneManager& scenes = runtime->scenes();
        if (scenes.activeIndex() < 0) {
            return;
        }
        Log::debugf("Reloading scene \"{}\" ({})", scenes.activeName(), scenes.activeIndex());
        scenes.forgetFiles();
        scenes.load(scenes.activeIndex());
    }

    void applyNeverSleep() {
        const auto* device = runtime->service<Device>();
        const bool wanted = device != nullptr && device->neverSleep();
        // SDL is called only when the wish changes, though this runs after every round of events.
        if (wanted != neverSleep) {
            neverSleep = wanted;
            wanted ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
    }
};

FrontEnd::FrontEnd() : impl_(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it.
FrontEnd::~FrontEnd() = default;

bool FrontEnd::open(Runtime& runtime, const Options& options, std::string* error) {
    Impl& m = *impl_;
    m.runtime = &runtime;
    m.options = options;
    // Has to come before the window opens: the rasteriser reads the variable when the GL context
    // is made.
    RasterThreads::followAllowedCores();
    if (!m.window.open("Quorvik", options.width, options.height, error)) {
        return false;
    }
    m.drawer = &runtime.addService<SceneDrawer>(m.window);
    if (!m.drawer->init(error)) {
        return false;
    }
    m.drawer->postEffects().setEnabled(options.postEffects);
    m.plugInto(runtime);
    m.period = 1.0 / m.window.refreshRate();
    if (Window::pacedByBrowser()) {
        // The browser already spaces the frames, so present() must neither judge the swap nor
        // sleep.
        m.options.paced = false;
        Log::debugf("Window open on {} (paced by the browser)", m.window.renderer());
    } else {
        const bool vsync = m.window.setVsync(options.paced);
        m.sleepPacing = options.paced && !vsync;
        Log::debugf("Window open on {} ({}vsync)", m.window.renderer(), vsync ? "" : "no ");
    }
    // Comes after the vsync decision, which tells the budget whether frame times will contain the
    // display's wait.
    if (options.renderScale == kAutomaticScale) {
        m.startBudget();
    } else {
        m.drawer->setRenderScale(options.renderScale);
    }
    // All the clocks start together here, so the time spent opening the window counts in no frame.
    m.lastShown = WallClock::now();
    m.pacer.setPeriod(m.period);
    m.pacer.restart();
    m.opened = m.lastShown;
    m.frameStart = m.lastShown;
    return true;
}

bool FrontEnd::handleEvents() {
    Impl& m = *impl_;
    m.frameStart = WallClock::now();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) {
            open = false;
            // The rest of the queue is still drained after a quit, so the events behind it are
            // handled in this call.
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    open = false;
                    break;
                // SDL sends this one for size changes made by the program as well as by the user.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    m.reportScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Key releases go to another window once the focus is lost, so without this a
                    // held key or pointer would stay down.
                    if (m.input != nullptr) {
                        m.input->releaseAll();
                    }
                    break;
                default:
                    break;
            }
            continue;
        }
        // No continue here: the game's input sees the key as well.
        if (e.type == SDL_KEYDOWN) {
            m.onKey(e.key);
        }
        if (m.pressOnAd(e)) {
            continue;
        }
        if (m.input != nullptr) {
            m.input->handle(e);
        }
    }
    m.applyNeverSleep();
    return open;
}

void FrontEnd::present() {
    Impl& m = *impl_;
    m.window.swap();
    if (!m.shownOnce) {
        // The mark that start-up is over, for timing it from outside (bench/startup-time).
        m.shownOnce = true;
        Log::debug("First frame shown");
    }
    m.fence.frameShown();
    m.host.afterFrame(*m.runtime);
    // Taken after the swap, the fence and the host's work, so all three count in the frame, but
    // before the pacer's sleep, which must not pass for work.
    const auto now = WallClock::now();
    const double seconds = std::chrono::duration<double>(now - m.lastShown).count();
    m.lastShown = now;
    if (m.drawer != nullptr) {
        m.drawer->stats().record(seconds);
    }
    m.frameTimed(std::chrono::duration<double>(now - m.frameStart).count(), seconds, now);
    // A present() without a handleEvents() before it is timed from here.
    m.frameStart = now;
    if (!m.options.paced) {
        return;
    }
    // A swap that does not wait for the display (vsync refused, or a virtual display that
    // ignores it) is paced by sleeping to the display's rate instead.
    if (!m.sleepPacing && ++m.framesShown == kFramesToJudgeVsync && m.drawer != nullptr &&
        m.drawer->stats().averageSeconds() < m.period * kNoVsyncShare) {
        m.sleepPacing = true;
        if (m.budget) {
            // Its frame times were the display's pace; from now on they are the frames' work.
            m.startBudget();
        }
    }
    if (m.sleepPacing) {
        m.pacer.wait();
    }
}

std::string FrontEnd::frameStatsLine() const {
    const Impl& m = *impl_;
    char line[128];
    // Times are kept in seconds and shown in milliseconds: 0.0125 reads 12.50. With no frames
    // kept, both times read 0.00.
    std::snprintf(line, sizeof line, "frame time: median %.2f ms, p95 %.2f ms, render scale %.2f",
                  m.frameTimes.median() * 1e3, m.frameTimes.percentile(0.95) * 1e3,
                  static_cast<double>(m.shownScale));
    return line;
}

bool FrontEnd::capture(CapturedImage& image, std::string* error) {
    GlScreenCapturer capturer(impl_->window);
    return capturer.capture(image.width, image.height, image, error);
}

bool FrontEnd::saveScreenshot(const std::string& path, std::string* error) {
    CapturedImage image;
    if (!capture(image, error)) {
        return false;
    }
    return PngFile::save(path, image, error);
}

}  // namespace quorvik
