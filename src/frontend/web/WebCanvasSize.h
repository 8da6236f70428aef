#pragma once

#include <emscripten/html5.h>

#include <functional>
#include <string>

namespace quorvik {

// Keeps the canvas's drawing buffer sharp: the page lays the canvas out (9:16, letterboxed),
// and this sizes its buffer to that layout times the device's pixel ratio, capped so that a
// phone with a very dense screen still holds its frame rate. It follows resizes and rotations
// and tells the listener each new size.
class WebCanvasSize {
  public:
    static constexpr double kMaxPixelRatio = 2.0;

    struct Size {
        int pixelWidth = 0;  // the drawing buffer
        int pixelHeight = 0;
        double cssWidth = 0.0;  // the layout, in CSS pixels
        double cssHeight = 0.0;
        bool operator==(const Size&) const = default;
    };
    using Listener = std::function<void(const Size&)>;

    explicit WebCanvasSize(std::string canvas = "#canvas", double maxPixelRatio = kMaxPixelRatio);
    WebCanvasSize(const WebCanvasSize&) = delete;
    WebCanvasSize& operator=(const WebCanvasSize&) = delete;
    ~WebCanvasSize();

    // Sizes the buffer now and after every resize or rotation, calling `listener` when the
    // size changed.
    void follow(Listener listener);
    // Sizes the buffer again when something else changed it: the window layer sizes the canvas
    // at the screen's full pixel ratio on its own resize events, which may come after ours.
    // Cheap enough for every frame.
    void keep() { apply(); }
    const Size& size() const { return size_; }

    // The buffer for a layout of `cssWidth` x `cssHeight` at `pixelRatio`, capped at `cap`.
    static Size bufferFor(double cssWidth, double cssHeight, double pixelRatio, double cap);

  private:
    static EM_BOOL onResize(int type, const EmscriptenUiEvent* event, void* self);
    static EM_BOOL onRotate(int type, const EmscriptenOrientationChangeEvent* event, void* self);
    void apply();

    std::string canvas_;
    double maxPixelRatio_;
    Size size_;
    Listener listener_;
};

}  // namespace quorvik
