#pragma once

#include <string>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace quorvik {

// One thing the player did, as an input source reports it. Pointer positions are in screen
// pixels from the bottom-left corner, y up; key names are lower case ("back", "g", "p").
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Acceleration };

    Kind kind = Kind::PointerMove;
    Vec2 position;      // pointer events
    std::string key;    // key events
    Vec3 acceleration;  // in g, along the device's axes

    static InputEvent pointerDown(const Vec2& at) { return {Kind::PointerDown, at, {}, {}}; }
    static InputEvent pointerMove(const Vec2& to) { return {Kind::PointerMove, to, {}, {}}; }
    static InputEvent pointerUp(const Vec2& at) { return {Kind::PointerUp, at, {}, {}}; }
    static InputEvent keyDown(std::string key) { return {Kind::KeyDown, {}, std::move(key), {}}; }
    static InputEvent keyUp(std::string key) { return {Kind::KeyUp, {}, std::move(key), {}}; }
    static InputEvent tilt(const Vec3& g) { return {Kind::Acceleration, {}, {}, g}; }
};

}  // namespace quorvik
