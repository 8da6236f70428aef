#include "app/FrameLoop.h"

#include <emscripten.h>

#include <memory>

#include "frontend/web/WebPage.h"

namespace quorvik {

namespace {

struct BrowserFrames {
    FrameLoop::Frame frame;
    FrameLoop::Finish finish;
};

// The frames of the one run the page holds; it lives as long as the page.
std::unique_ptr<BrowserFrames> running;

void browserFrame() {
    if (running->frame()) {
        return;
    }
    emscripten_cancel_main_loop();
    running->finish();
    // The page shows its "closed" state instead of a canvas that no longer changes.
    quorvik_web_closed();
}

}  // namespace

int FrameLoop::run(Frame frame, Finish finish, bool windowed) {
    // Headless runs (the node build's demos, scenarios and checks) have no animation frame and
    // run as fast as they can, as on the desktop.
    if (!windowed) {
        while (frame()) {
        }
        return finish();
    }
    running = std::make_unique<BrowserFrames>(BrowserFrames{std::move(frame), std::move(finish)});
    // 0 frames a second: the browser's own animation frame paces the loop.
    emscripten_set_main_loop(browserFrame, 0, 0);
    return kContinues;
}

}  // namespace quorvik
