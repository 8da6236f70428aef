#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/device/ResolutionRequest.h"
#include "platform/math/Vec2.h"

namespace quorvik {

class Runtime;

// The screen's size in pixels and the app's requests to change it: the one place the size
// lives. The app draws into the whole of it; UI canvases, cameras, the pointer's axes and the
// post effects read it (sizeOf), and the front end keeps it in step with its game area.
class Screen {
  public:
    // A portrait phone screen until the front end reports its window.
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    enum class Orientation { Portrait, Landscape };

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool fullScreen() const { return fullScreen_; }
    Orientation orientation() const {
        return height_ >= width_ ? Orientation::Portrait : Orientation::Landscape;
    }

    // Asks for a new size. Like on the phone it takes effect at the next frame boundary, so the
    // size read right after the request is still the old one. A size that is not positive is
    // refused with an error line.
    void requestResolution(int width, int height, bool fullScreen);
    // Every request made, in order (for tests and scripted runs).
    const std::vector<ResolutionRequest>& requests() const { return requests_; }

    // With a handler (the front end resizing its window, then calling setSize), pending requests
    // go to it; without one the size simply becomes the requested one.
    void setResolutionHandler(std::function<void(const ResolutionRequest&)> handler) {
        handler_ = std::move(handler);
    }
    // The actual size (the front end, when its window changes).
    void setSize(int width, int height, bool fullScreen);

    // At the frame boundary.
    void applyPending();

    // The size of the runtime's screen, or the default size in runs without a device.
    static Vec2 sizeOf(const Runtime& runtime);

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    bool fullScreen_ = false;
    std::optional<ResolutionRequest> pending_;
    std::vector<ResolutionRequest> requests_;
    std::function<void(const ResolutionRequest&)> handler_;
};

}  // namespace quorvik
