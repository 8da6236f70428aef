#pragma once

#include <cmath>

#include "platform/core/Value.h"

namespace quorvik {

// A 2D vector: screen points in pixels, UI sizes in canvas units, texture offsets and scales.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 one() { return {1.0f, 1.0f}; }

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const = default;

    constexpr Vec2 scaled(const Vec2& o) const { return {x * o.x, y * o.y}; }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    float length() const { return std::sqrt(dot(*this)); }
};

template <typename T, typename Enable>
struct FieldTraits;

// A described 2D field reads as a 3-vector with z = 0 and takes one back (z is dropped), so the
// scenario runner needs no value kind of its own for it.
template <>
struct FieldTraits<Vec2, void> {
    static constexpr const char* kName = "vec2";
    static Value read(const Vec2& v) { return Vec3{v.x, v.y, 0.0f}; }
    static bool write(Vec2& v, const Value& in) {
        if (const auto* p = std::get_if<Vec3>(&in)) {
            v = {p->x, p->y};
            return true;
        }
        return false;
    }
};

}  // namespace quorvik
