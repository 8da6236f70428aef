#pragma once

#include <memory>
#include <string>

namespace quorvik {

class Runtime;
struct CapturedImage;

// The desktop front end of a runtime: it opens the window and plugs the window's pieces into
// the runtime's services (the renderer into the render step, the window's input, the mixer,
// the screen's size and capture, the clipboard), then handles the window's events before each
// frame and shows each frame after it.
class FrontEnd {
  public:
    struct Options {
        int width = 540;
        int height = 960;
        // Frames wait for the display (vsync, else a sleep to its rate); off for checks and
        // benchmarks, which run as fast as they can.
        bool paced = true;
        bool sound = true;
        // Off when something else plays (a scripted demo): the runtime keeps its own input
        // source and the window's pointer and keys do not reach the game.
        bool windowInput = true;
        // Cameras' post effects (reflections); F4 switches them in the window.
        bool postEffects = true;
        // The share of the game area's size the world is drawn at, 0.5 to 1; kAutomaticScale:
        // chosen as the frames go, to keep them within their time (FrameBudget).
        float renderScale = 1.0f;
        // Every frame's time is kept for frameStatsLine().
        bool frameStats = false;
    };
    static constexpr float kAutomaticScale = 0.0f;

    FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;
    // Ends the window; the runtime's services must be gone by then (Runtime::shutdown).
    ~FrontEnd();

    // False, with the reason in `error`, when there is no display or no usable OpenGL.
    bool open(Runtime& runtime, const Options& options, std::string* error);
    // Handles the window's events; false once the player closed the window.
    bool handleEvents();
    // Shows the frame the runtime has just drawn, then waits for the next one when paced.
    void present();
    // The frame just drawn (before present): the game area, rows from the top.
    bool capture(CapturedImage& image, std::string* error);
    // Writes the frame just drawn (before present) to a PNG file.
    bool saveScreenshot(const std::string& path, std::string* error);
    // With Options::frameStats, the frames shown so far: "frame time: median X ms, p95 Y ms,
    // render scale S", a frame's time running from handleEvents() to the end of present()
    // (without the pacer's wait), S the scale of the last frame.
    std::string frameStatsLine() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quorvik
