#pragma once

#include <memory>

namespace quorvik {

class InputSource;
class Runtime;

// What the host around the window adds to the front end. The desktop adds nothing; a browser
// (src/frontend/web/HostSeams.cpp) puts its own pieces behind the runtime's seams: addresses
// open in a new tab, shares go to the share sheet, the tilt sensor and the back gesture join the
// window's input, the store flushes to persistent storage after each commit, screenshots become
// downloads, and the canvas's buffer follows its layout.
class HostSeams {
  public:
    HostSeams();
    HostSeams(const HostSeams&) = delete;
    HostSeams& operator=(const HostSeams&) = delete;
    ~HostSeams();

    // The window's input as the game should read it.
    std::unique_ptr<InputSource> input(std::unique_ptr<InputSource> window);
    // After the front end has plugged the window's own pieces in.
    void plugInto(Runtime& runtime);
    // After each frame's present.
    void afterFrame(Runtime& runtime);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quorvik
