/*
 * Turns SDL events into the game's input events and keeps them in queued_ until poll() hands them
 * over. handle() sorts the events, press(), move() and release() map pointer positions through the
 * window, and key() tracks named keys and the tilt flags. The held state lets a press or key go
 * down once and come up once. Tilt is not queued by events: poll() moves it on by elapsed time, so
 * it needs regular polling.
 */
#include "frontend/SdlInputSource.h"

#include <algorithm>
#include <cmath>

#include "frontend/Window.h"

namespace quorvik {

bool SdlInputSource::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as fingers below; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            press(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            move(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            release(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const float x = e.tfinger.x * static_cast<float>(window_.pointWidth());
            const float y = e.tfinger.y * static_cast<float>(window_.pointHeight());
            // The first finger down owns the pointer until it lifts. Other fingers are consumed
            // without effect, and one still down when the owner lifts does not take over.
            if (e.type == SDL_FINGERDOWN && !fingerActive_) {
                fingerActive_ = true;
                finger_ = e.tfinger.fingerId;
                press(x, y);
            } else if (fingerActive_ && e.tfinger.fingerId == finger_) {
                if (e.type == SDL_FINGERUP) {
                    fingerActive_ = false;
                    release(x, y);
                } else {
                    move(x, y);
                }
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is consumed here, as the key is already held.
            if (e.key.repeat != 0) {
                return true;
            }
            key(e.key.keysym.sym, e.type == SDL_KEYDOWN);
            return true;
        default:
            return false;
    }
}

void SdlInputSource::press(float windowX, float windowY) {
    const Vec2 at = window_.toGamePoint(windowX, windowY);
    // A press in a bar leaves pointerHeld_ false, so its release is dropped too and the game never
    // sees half a click.
    if (!window_.gameArea().contains(at) || pointerHeld_) {
        return;
    }
    pointerHeld_ = true;
    queued_.push_back(InputEvent::pointerDown(at));
}

void SdlInputSource::move(float windowX, float windowY) {
    // Moves are queued with or without a press, and may lie outside the game area.
    queued_.push_back(InputEvent::pointerMove(window_.toGamePoint(windowX, windowY)));
}

void SdlInputSource::release(float windowX, float windowY) {
    if (!pointerHeld_) {
        return;
    }
    pointerHeld_ = false;
    queued_.push_back(InputEvent::pointerUp(window_.toGamePoint(windowX, windowY)));
}

std::string SdlInputSource::keyName(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) {
        return "back";
    }
    // SDL's letter keycodes run in order from a to z, so the offset gives the letter.
    if (code >= SDLK_a && code <= SDLK_z) {
        return std::string(1, static_cast<char>('a' + (code - SDLK_a)));
    }
    return {};
}

void SdlInputSource::key(SDL_Keycode code, bool down) {
    // A and D both tilt and go on to be queued as named keys; the arrows have no name and stop
    // after the tilt.
    if (code == SDLK_LEFT || code == SDLK_a) {
        tiltLeft_ = down;
    }
    if (code == SDLK_RIGHT || code == SDLK_d) {
        tiltRight_ = down;
    }
    std::string name = keyName(code);
    if (name.empty()) {
        return;
    }
    // Keys are held by name, so Escape and Backspace together queue one "back" down, and the first
    // one let go queues its up.
    if (down && keysHeld_.insert(name).second) {
        queued_.push_back(InputEvent::keyDown(name));
    } else if (!down && keysHeld_.erase(name) > 0) {
        queued_.push_back(InputEvent::keyUp(name));
    }
}

void SdlInputSource::releaseAll() {
    if (pointerHeld_) {
        pointerHeld_ = false;
        fingerActive_ = false;
        int x = 0;
        int y = 0;
        // No event brings a position here, so the pointer goes up at the mouse's last known place.
        SDL_GetMouseState(&x, &y);
        queued_.push_back(InputEvent::pointerUp(
            window_.toGamePoint(static_cast<float>(x), static_cast<float>(y))));
    }
    for (const std::string& k : keysHeld_) {
        queued_.push_back(InputEvent::keyUp(k));
    }
    keysHeld_.clear();
    // Clearing the flags moves the target to zero; the tilt itself glides back over the next
    // polls.
    tiltLeft_ = false;
    tiltRight_ = false;
}

void SdlInputSource::advanceTilt(std::vector<InputEvent>& events) {
    const std::uint64_t now = SDL_GetTicks64();
    // The first poll counts no time, and a long stall counts as 0.1 s at most, so the tilt moves
    // at most 0.3 in one poll.
    const float seconds =
        lastPoll_ == 0 ? 0.0f : std::min(static_cast<float>(now - lastPoll_) / 1000.0f, 0.1f);
    lastPoll_ = now;
    const float target = (tiltRight_ ? kMaxTilt : 0.0f) - (tiltLeft_ ? kMaxTilt : 0.0f);
    if (tilt_ == target) {
        return;
    }
    const float step = kTiltPerSecond * seconds;
    // The clamp lands exactly on the target, which is what lets the equality test above end the
    // events. At 16 ms a poll the step is 0.048, so 0 to 0.5 takes 11 polls.
    tilt_ = tilt_ < target ? std::min(tilt_ + step, target) : std::max(tilt_ - step, target);
    // Tilting about the phone's long axis: gravity moves from the back (-z) towards x.
    events.push_back(InputEvent::tilt({tilt_, 0.0f, -std::sqrt(1.0f - tilt_ * tilt_)}));
}

void SdlInputSource::poll(std::vector<InputEvent>& events) {
    // Queued events keep their order and come before this poll's tilt.
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
    advanceTilt(events);
}

}  // namespace quorvik
