#pragma once

#include <SDL.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"

namespace quorvik {

class Window;

// The player's input from the window: the mouse, or the first finger on a touch screen, as
// the primary pointer in game-area pixels (y up; a press in a letterbox bar is ignored);
// Escape, Backspace and the phone's back key as "back"; the letter keys by name; and the
// arrow keys or A/D tilting the accelerometer's x smoothly up to half a g either way.
class SdlInputSource : public InputSource {
  public:
    static constexpr float kMaxTilt = 0.5f;        // g
    static constexpr float kTiltPerSecond = 3.0f;  // g per second towards the held side

    explicit SdlInputSource(const Window& window) : window_(window) {}

    // Takes the event if it is input; true when it did.
    bool handle(const SDL_Event& event);
    // Lets go of everything held (the window lost the focus).
    void releaseAll();

    void poll(std::vector<InputEvent>& events) override;

    float tilt() const { return tilt_; }

  private:
    void press(float windowX, float windowY);
    void move(float windowX, float windowY);
    void release(float windowX, float windowY);
    void key(SDL_Keycode code, bool down);
    void advanceTilt(std::vector<InputEvent>& events);
    static std::string keyName(SDL_Keycode code);

    const Window& window_;
    std::vector<InputEvent> queued_;
    std::set<std::string> keysHeld_;
    bool pointerHeld_ = false;
    bool fingerActive_ = false;
    SDL_FingerID finger_ = 0;
    bool tiltLeft_ = false;
    bool tiltRight_ = false;
    float tilt_ = 0.0f;
    std::uint64_t lastPoll_ = 0;
};

}  // namespace quorvik
