#pragma once

#include <functional>

namespace quorvik {

// Who drives the app's frames. On the desktop and headless the frames run one after the other in
// the caller; in a browser window the browser's animation frame calls them (it paces the frames,
// and nothing may block it), so run returns before the first frame.
class FrameLoop {
  public:
    // One frame; false once the run is over.
    using Frame = std::function<bool()>;
    // After the last frame; the exit status.
    using Finish = std::function<int()>;

    // What run returns while a browser drives the frames.
    static constexpr int kContinues = -2;

    // Runs `frame` until it returns false, then `finish`, and returns its status; or, in a
    // browser window (`windowed` on the web), hands both to the browser and returns kContinues.
    static int run(Frame frame, Finish finish, bool windowed);
};

}  // namespace quorvik
