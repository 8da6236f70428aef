/*
 * Supplies the vector arithmetic that the boxes, rays, rotations and matrices here are built on.
 * Operators return new values, and only the compound assignments change the vector in place.
 * Length, distance and normalising all rest on dot.
 */
#pragma once

#include <cmath>

namespace quorvik {

// A 3D vector in world or local units. y is up.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
    // The named axes satisfy right x up = forward, which Quat::lookRotation and Mat4::rotation
    // depend on.
    static constexpr Vec3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 forward() { return {0.0f, 0.0f, 1.0f}; }

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec3& o) const = default;

    // Component-wise product (scales).
    constexpr Vec3 scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Order matters: swapping the operands flips the sign. Parallel vectors give zero.
    constexpr Vec3 cross(const Vec3& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    float length() const { return std::sqrt(dot(*this)); }
    // Avoids the square root, which is enough for comparisons against a squared limit.
    constexpr float lengthSquared() const { return dot(*this); }
    Vec3 normalized() const {
        const float len = length();
        // A vector too short to divide by becomes zero rather than infinities or NaN. Callers that
        // need a direction must test for that, as Quat::lookRotation does.
        return len > 1e-12f ? *this / len : zero();
    }
    static float distance(const Vec3& a, const Vec3& b) { return (a - b).length(); }
    // t is not clamped, so values outside 0..1 run past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
};

// Lets the scalar stand on the left, which a member operator cannot do.
constexpr Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}

}  // namespace quorvik
