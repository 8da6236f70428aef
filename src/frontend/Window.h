#pragma once

#include <SDL.h>

#include <string>

#include "frontend/Letterbox.h"

namespace quorvik {

// The app's window and its OpenGL 3.3 core context (GL ES 3.0 on the web, or when QUORVIK_GL=es
// asks for it). The game draws into the letterboxed portrait area of its drawable; the rest
// stays black.
class Window {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Opens the video system, the window and its context; false, with the reason in `error`,
    // when there is no display or no suitable OpenGL.
    bool open(const std::string& title, int width, int height, std::string* error);

    // Sizes in drawable pixels (they differ from window points on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    // The window's size in its own coordinates (those of mouse and touch events).
    int pointWidth() const;
    int pointHeight() const;
    Letterbox gameArea() const { return Letterbox::fit(drawableWidth(), drawableHeight()); }
    // A point in window coordinates (SDL's, y down) in game-area pixels (y up).
    Vec2 toGamePoint(float windowX, float windowY) const;

    void toggleFullScreen();
    bool isFullScreen() const;
    // A size asked for by the app (the screen's resolution request).
    void resize(int width, int height, bool fullScreen);

    // Waits for the display's refresh when it can; false when swaps do not wait.
    bool setVsync(bool on);
    // True in a browser, whose animation frame paces the frames: nothing may wait or sleep for
    // the display there, and the swap interval belongs to the browser.
    static bool pacedByBrowser();
    // The display's refresh rate, 60 when it is not known.
    int refreshRate() const;
    void swap();

    const std::string& renderer() const { return renderer_; }

  private:
    void drawableSize(int* w, int* h) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string renderer_;
};

}  // namespace quorvik
