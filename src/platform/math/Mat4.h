#pragma once

#include <array>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace quorvik {

// A 4x4 matrix for column vectors (p' = M * p), stored column by column as the front end's
// graphics API takes it.
class Mat4 {
  public:
    constexpr Mat4() = default;  // zero
    static Mat4 identity();
    static Mat4 translation(const Vec3& t);
    static Mat4 rotation(const Quat& q);
    static Mat4 scale(const Vec3& s);
    // Translation * rotation * scale: an object's local-to-world matrix.
    static Mat4 trs(const Vec3& t, const Quat& r, const Vec3& s);
    // Projections into clip space where visible points have -w <= x, y, z <= w; the view space
    // looks along -z. `fovY` is the vertical field of view in degrees.
    static Mat4 perspective(float fovY, float aspect, float nearClip, float farClip);
    // `halfHeight` is half the visible height in world units.
    static Mat4 orthographic(float halfHeight, float aspect, float nearClip, float farClip);

    float at(int row, int col) const { return m_[col * 4 + row]; }
    void set(int row, int col, float v) { m_[col * 4 + row] = v; }
    const float* data() const { return m_.data(); }

    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;
    // By cofactors; the identity for a matrix that has no inverse.
    Mat4 inverse() const;
    // (x, y, z, w) of M * (p, 1).
    std::array<float, 4> transform(const Vec3& p) const;
    // M * (p, 1) divided by its w.
    Vec3 multiplyPoint(const Vec3& p) const;
    // The 3x3 part applied to a direction (no translation).
    Vec3 multiplyDirection(const Vec3& d) const;

  private:
    std::array<float, 16> m_{};
};

}  // namespace quorvik
