#pragma once

#include "frontend/gl/GlApi.h"

namespace quorvik {

// Keeps at most one shown frame unfinished on the GPU. A swap that does not wait for the
// display (an off-screen surface, vsync refused) would otherwise let the driver queue frame
// after frame, each holding its buffers, as fast as the CPU can issue them.
//
// A browser paces frames itself and refuses any wait on the GPU longer than 0: there the fence
// never waits, and holds nothing.
class GlFrameFence {
  public:
    enum class Mode { WaitForLastFrame, NeverWait };

    explicit GlFrameFence(Mode mode = defaultMode()) : mode_(mode) {}
    GlFrameFence(const GlFrameFence&) = delete;
    GlFrameFence& operator=(const GlFrameFence&) = delete;
    ~GlFrameFence();

    // The web's NeverWait, the desktop's WaitForLastFrame.
    static constexpr Mode defaultMode() {
#if defined(__EMSCRIPTEN__)
        return Mode::NeverWait;
#else
        return Mode::WaitForLastFrame;
#endif
    }

    // Call after each swap: waits until the frame before this one is finished.
    void frameShown();
    // Whether a frame's fence is held for the next swap to wait on.
    bool holdsFence() const {
        return last_ != nullptr;
    }

  private:
    Mode mode_;
    GLsync last_ = nullptr;
};

}  // namespace quorvik
