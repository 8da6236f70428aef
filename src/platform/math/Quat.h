#pragma once

#include "platform/core/Value.h"
#include "platform/math/Vec3.h"

namespace quorvik {

// A unit quaternion for rotations.
//
// Euler angles are in degrees and follow one convention throughout the runtime: the rotation
// applies about z first, then about x, then about y (all about the fixed parent axes), so
// R = Ry * Rx * Rz for column vectors. y is up.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {}; }
    // Rotation of `degrees` about `axis` (need not be normalised).
    static Quat angleAxis(float degrees, const Vec3& axis);
    static Quat fromEuler(const Vec3& degrees);
    static Quat fromEuler(float xDeg, float yDeg, float zDeg) {
        return fromEuler({xDeg, yDeg, zDeg});
    }
    // Euler angles in degrees, each in [0, 360), in the convention above.
    Vec3 toEuler() const;

    Quat operator*(const Quat& o) const;
    Vec3 rotate(const Vec3& v) const;
    Vec3 operator*(const Vec3& v) const { return rotate(v); }
    Quat conjugate() const { return {-x, -y, -z, w}; }
    Quat inverse() const;
    Quat normalized() const;
    float dot(const Quat& o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
    // Shortest-path interpolation, t in [0, 1].
    static Quat slerp(const Quat& a, const Quat& b, float t);
    // Angle in degrees between two rotations.
    static float angle(const Quat& a, const Quat& b);
    // The rotation whose forward (+z) is `forward` and whose up is as near `up` as it can be.
    static Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
};

template <typename T, typename Enable>
struct FieldTraits;

// A described rotation reads and writes as its Euler angles in degrees, the way a scene editor
// shows one.
template <>
struct FieldTraits<Quat, void> {
    static constexpr const char* kName = "rotation";
    static Value read(const Quat& q) { return q.toEuler(); }
    static bool write(Quat& q, const Value& in) {
        if (const auto* p = std::get_if<Vec3>(&in)) {
            q = Quat::fromEuler(*p);
            return true;
        }
        return false;
    }
};

}  // namespace quorvik
