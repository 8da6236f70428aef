#include "frontend/Window.h"

#include "frontend/gl/GlApi.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/html5.h>
#endif

namespace quorvik {

namespace {

// The web always draws through GL ES 3.0 (WebGL2); the desktop asks for it by
// QUORVIK_GL=es, to try the web's shaders and formats on the desktop's driver.
bool wantsEs() {
#if defined(__EMSCRIPTEN__)
    return true;
#else
    const char* asked = SDL_getenv("QUORVIK_GL");
    return asked != nullptr && SDL_strcasecmp(asked, "es") == 0;
#endif
}

// In a browser the page lays the canvas out; its buffer is drawn at the screen's own pixels
// (the front end caps their ratio), so that a phone's picture is sharp.
Uint32 hostFlags() {
#if defined(__EMSCRIPTEN__)
    return SDL_WINDOW_ALLOW_HIGHDPI;
#else
    return 0;
#endif
}

// The context's version as major * 10 + minor.
int contextVersion() {
#if defined(__EMSCRIPTEN__)
    return 30;
#else
    return epoxy_gl_version();
#endif
}

}  // namespace

// Also cleans up after an open() that failed half way, hence the separate checks. The context goes
// before its window, and the video system last.
Window::~Window() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::open(const std::string& title, int width, int height, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drawing off screen, where nobody would see the game:
    // that is only wanted when asked for by name.
    const char* chosen = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string driver = chosen != nullptr ? chosen : "";
    if ((driver == "offscreen" || driver == "dummy") &&
        (asked == nullptr || SDL_strcasecmp(asked, chosen) != 0)) {
        *error = "no display to show a window on";
        return false;
    }
    const bool es = wantsEs();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | hostFlags());
    if (window_ == nullptr) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        *error = std::string(es ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") +
                 SDL_GetError();
        return false;
    }
    if (contextVersion() < (es ? 30 : 33)) {
        *error =
            es ? "the OpenGL ES context is older than 3.0" : "the OpenGL context is older than 3.3";
        return false;
    }
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer_ = name != nullptr ? name : "";
    return true;
}

void Window::drawableSize(int* w, int* h) const {
#if defined(__EMSCRIPTEN__)
    // The page sizes the canvas's buffer (with its pixel ratio capped); SDL reckons the drawable
    // as the window's size times the screen's full ratio, which draws a phone's picture too big.
    emscripten_get_canvas_element_size("#canvas", w, h);
#else
    SDL_GL_GetDrawableSize(window_, w, h);
#endif
}

int Window::drawableWidth() const {
    int w = 0;
    int h = 0;
    drawableSize(&w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0;
    int h = 0;
    drawableSize(&w, &h);
    return h;
}

int Window::pointWidth() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int Window::pointHeight() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

Vec2 Window::toGamePoint(float windowX, float windowY) const {
    int pointsW = 0;
    int pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    // Events come in points while the game area is in pixels, so the point is scaled first. With
    // 540 by 960 points on a 1080 by 1920 drawable, (270, 240) becomes pixel (540, 480) and then
    // game point (540, 1440). A zero size falls back to a scale of 1 instead of dividing by it.
    const float sx = pointsW > 0 ? static_cast<float>(drawableWidth()) / pointsW : 1.0f;
    const float sy = pointsH > 0 ? static_cast<float>(drawableHeight()) / pointsH : 1.0f;
    return gameArea().fromWindow(windowX * sx, windowY * sy, drawableHeight());
}

bool Window::isFullScreen() const {
    // The desktop flag includes the plain full-screen bit, so this is true for either kind.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::toggleFullScreen() {
    SDL_SetWindowFullscreen(window_, isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::resize(int width, int height, bool fullScreen) {
    // Full screen is left before the size is set, so that the size applies to the ordinary window.
    // When going to full screen the width and height are not used.
    if (fullScreen != isFullScreen()) {
        SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (!fullScreen) {
        SDL_SetWindowSize(window_, width, height);
    }
}

bool Window::setVsync(bool on) {
    // Some displays (a virtual frame buffer) have no swap control: not fatal.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

bool Window::pacedByBrowser() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The display index is negative on failure, and SDL gives a rate of 0 when it is unspecified;
    // both end in the fallback.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace quorvik
