#pragma once

#include <epoxy/gl.h>

namespace quorvik {

// Keeps at most one shown frame unfinished on the GPU. A swap that does not wait for the
// display (an off-screen surface, vsync refused) would otherwise let the driver queue frame
// after frame, each holding its buffers, as fast as the CPU can issue them.
class GlFrameFence {
  public:
    GlFrameFence() = default;
    GlFrameFence(const GlFrameFence&) = delete;
    GlFrameFence& operator=(const GlFrameFence&) = delete;
    ~GlFrameFence();

    // Call after each swap: waits until the frame before this one is finished.
    void frameShown();

  private:
    GLsync last_ = nullptr;
};

}  // namespace quorvik
