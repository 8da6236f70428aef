#pragma once

#include "platform/math/Vec2.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

class Runtime;

// The size in pixels of the area the app draws into. UI canvases, cameras and the pointer's
// axes read it; the front end keeps it in step with its window. Runs without the service use
// the portrait size the UI is laid out for.
class Viewport : public RuntimeService {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    Viewport() = default;
    Viewport(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // A size under one pixel either way is refused with an error line.
    void setSize(int width, int height);

    // The size from the runtime's viewport, or the default size when it has none.
    static Vec2 sizeOf(const Runtime& runtime);

    // Follows the device's screen, whose size changes at the frame boundary.
    void beginFrame(Runtime& runtime) override;

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace quorvik
