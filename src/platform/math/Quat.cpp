/*
 * Builds rotations from an axis, Euler angles or a view direction, and composes, blends, measures
 * and applies them. Callers work in degrees; the trigonometry converts to radians and back. A
 * quaternion and its negation mean the same rotation, which the blending and angle code must allow
 * for. Results that can drift from unit length are normalised before they are returned, because
 * rotate relies on it.
 */
#include "platform/math/Quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvik {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5. fmod keeps the sign of its
// input, hence the correction for negatives.
float wrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // fmod can hand back 360 for values a hair below a multiple of 360.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quat Quat::angleAxis(float degrees, const Vec3& axis) {
    const Vec3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::fromEuler(const Vec3& degrees) {
    const Quat qx = angleAxis(degrees.x, Vec3::right());
    const Quat qy = angleAxis(degrees.y, Vec3::up());
    const Quat qz = angleAxis(degrees.z, Vec3::forward());
    // The rightmost factor acts first, so this order is the z, x, y convention that toEuler
    // undoes. Changing one means changing the other.
    return (qy * qx * qz).normalized();
}

Vec3 Quat::toEuler() const {
    // Rows of R = Ry * Rx * Rz give: R[1][2] = -sin(x); R[0][2] = cos(x) sin(y);
    // R[2][2] = cos(x) cos(y); R[1][0] = cos(x) sin(z); R[1][1] = cos(x) cos(z).
    const Quat q = normalized();
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sinX = std::clamp(-r12, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    // Near x = 90 or -90 degrees cos(x) approaches 0, and the atan2 arguments below would be
    // mostly rounding noise.
    if (std::abs(sinX) < 0.99999f) {
        const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: put all of the remaining turn into y.
        const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // y and z turn about the same line here, so only their combination can be recovered. Euler
        // (90, 30, 10) comes back as about (90, 20, 0), the same rotation.
        ey = std::atan2(-r20, r00);
    }
    return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

// The product applies `o` first and then this rotation; swapping the operands generally gives a
// different result.
Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(const Vec3& v) const {
    const Vec3 u{x, y, z};
    // Gives q * v * inverse(q) for a unit q without two full products. For 90 degrees about y and
    // v = (0, 0, 1), t is (1.414, 0, 0) and the result is (1, 0, 0).
    const Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
}

Quat Quat::inverse() const {
    // Dividing the conjugate by the squared length inverts quaternions that are not unit length
    // too; one near zero yields the identity.
    const float n = dot(*this);
    if (n <= 1e-12f) {
        return identity();
    }
    return {-x / n, -y / n, -z / n, w / n};
}

Quat Quat::normalized() const {
    const float n = std::sqrt(dot(*this));
    if (n <= 1e-12f) {
        return identity();
    }
    return {x / n, y / n, z / n, w / n};
}

Quat Quat::slerp(const Quat& a, const Quat& b, float t) {
    Quat end = b;
    float cosTheta = a.dot(b);
    // Negating `b` keeps its rotation but picks the shorter of the two arcs.
    if (cosTheta < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sinTheta approaches 0 and the weights below become unstable. A
    // straight blend is close enough at this size, once normalised.
    if (cosTheta > 0.9995f) {
        const Quat lerped{a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                          a.w + (end.w - a.w) * t};
        return lerped.normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quat{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                a.w * wa + end.w * wb}
        .normalized();
}

float Quat::angle(const Quat& a, const Quat& b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from sending acos
    // out of range. Identity against a 90 degree turn has dot 0.7071, giving 2 * 45 = 90.
    const float d = std::min(std::abs(a.normalized().dot(b.normalized())), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quat Quat::lookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = forward.normalized();
    // normalized returns zero for a vector too short to have a direction.
    if (f.lengthSquared() < 1e-12f) {
        return identity();
    }
    Vec3 r = up.cross(f).normalized();
    // With the default up, looking straight up or down leaves no sideways axis, so +x is used.
    if (r.lengthSquared() < 1e-12f) {
        r = Vec3::right();
    }
    const Vec3 u = f.cross(r);
    // Columns r, u, f form the rotation matrix; convert it to a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component known to be well away from zero. Forward = +x
    // has trace 1, so s = 2.828 and y = w = 0.7071; forward = -z has trace -1 and takes the m11
    // branch, giving y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace quorvik
