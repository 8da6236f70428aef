#pragma once

#include <cstdlib>
#include <memory>

#include "app/AppRuntime.h"
#include "frontend/FrontEnd.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"

namespace quorvik::test {

// The app as the window runs it (seed 5, a fixed 1/60 s clock, console logging off), drawn by
// the offscreen driver: no display is needed, the software renderer draws.
inline std::unique_ptr<Runtime> offscreenRuntime() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::setConsoleEnabled(false);
    AppRuntime::Settings settings;
    settings.headless = false;
    return AppRuntime::create(std::make_unique<FixedClock>(), 5, settings);
}

// The window's options for tests: frames as fast as they come, no sound.
inline FrontEnd::Options offscreenOptions(bool postEffects = true) {
    FrontEnd::Options options;
    options.paced = false;
    options.sound = false;
    options.postEffects = postEffects;
    return options;
}

}  // namespace quorvik::test
