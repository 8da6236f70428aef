/*
 * Builds transform and projection matrices, then combines, applies and inverts them. The builders
 * and the product address elements by (row, column) through at and set, while inverse works on raw
 * storage indices. In a product the right-hand matrix acts first, so projection * view * model
 * takes a local point to clip space. The three ways to apply a matrix differ in w: transform
 * returns it, multiplyPoint divides by it, and multiplyDirection has no use for it.
 */
#include "platform/math/Mat4.h"

#include <cmath>
#include <numbers>

namespace quorvik {

Mat4 Mat4::identity() {
    Mat4 m;
    for (int i = 0; i < 4; ++i) {
        m.set(i, i, 1.0f);
    }
    return m;
}

Mat4 Mat4::translation(const Vec3& t) {
    Mat4 m = identity();
    // The offset belongs in the last column, which transform adds unscaled because it takes the
    // point's w as 1.
    m.set(0, 3, t.x);
    m.set(1, 3, t.y);
    m.set(2, 3, t.z);
    return m;
}

// Expects a unit quaternion, since Quat::rotate does not normalise and another length would
// distort the axes. A turn of 90 degrees about y gives the columns (0, 0, -1), (0, 1, 0) and (1,
// 0, 0).
Mat4 Mat4::rotation(const Quat& q) {
    // The columns are the rotated axes, which keeps this in step with Quat::rotate.
    const Vec3 x = q.rotate(Vec3::right());
    const Vec3 y = q.rotate(Vec3::up());
    const Vec3 z = q.rotate(Vec3::forward());
    Mat4 m = identity();
    const Vec3 axes[3] = {x, y, z};
    for (int c = 0; c < 3; ++c) {
        m.set(0, c, axes[c].x);
        m.set(1, c, axes[c].y);
        m.set(2, c, axes[c].z);
    }
    return m;
}

Mat4 Mat4::scale(const Vec3& s) {
    Mat4 m;
    m.set(0, 0, s.x);
    m.set(1, 1, s.y);
    m.set(2, 2, s.z);
    // The matrix started as zeros. Without this entry w would come out as 0 and a translation
    // multiplied from the left would be lost.
    m.set(3, 3, 1.0f);
    return m;
}

Mat4 Mat4::trs(const Vec3& t, const Quat& r, const Vec3& s) {
    // translation * rotation * scale, written out: the rotated axes scaled, then moved.
    Mat4 m = rotation(r);
    const float scales[3] = {s.x, s.y, s.z};
    // Scaling whole columns stretches along the object's own axes, before the turn; scaling rows
    // would stretch along the parent's. With scale (2, 1, 1) and 90 degrees about y, the local
    // point (1, 0, 0) lands at (0, 0, -2).
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            m.set(row, c, m.at(row, c) * scales[c]);
        }
    }
    m.set(0, 3, t.x);
    m.set(1, 3, t.y);
    m.set(2, 3, t.z);
    return m;
}

Mat4 Mat4::perspective(float fovY, float aspect, float nearClip, float farClip) {
    // Dividing by 360 instead of 180 halves the angle while converting it to radians. A 90 degree
    // field of view gives tan(45) = 1, so f = 1.
    const float f = 1.0f / std::tan(fovY * std::numbers::pi_v<float> / 360.0f);
    Mat4 m;
    m.set(0, 0, f / aspect);
    m.set(1, 1, f);
    // These two entries map view z = -nearClip to clip z = -w and z = -farClip to clip z = w. The
    // two distances must differ, or the divisor is zero.
    m.set(2, 2, (farClip + nearClip) / (nearClip - farClip));
    m.set(2, 3, 2.0f * farClip * nearClip / (nearClip - farClip));
    // Makes w equal to -z, the distance in front of the camera, so that the later divide by w
    // shrinks far things.
    m.set(3, 2, -1.0f);
    return m;
}

Mat4 Mat4::orthographic(float halfHeight, float aspect, float nearClip, float farClip) {
    Mat4 m;
    // With halfHeight 5 and aspect 2, x = 10 and y = 5 land on the edge at 1.
    m.set(0, 0, 1.0f / (halfHeight * aspect));
    m.set(1, 1, 1.0f / halfHeight);
    // Depth runs linearly from -1 at nearClip to 1 at farClip, and w stays 1, so distance does not
    // change size.
    m.set(2, 2, -2.0f / (farClip - nearClip));
    m.set(2, 3, -(farClip + nearClip) / (farClip - nearClip));
    m.set(3, 3, 1.0f);
    return m;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    // The result is built apart from both operands, so `m = m * m` reads no half-written elements.
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += at(row, k) * o.at(k, col);
            }
            r.set(row, col, sum);
        }
    }
    return r;
}

std::array<float, 4> Mat4::transform(const Vec3& p) const {
    std::array<float, 4> out{};
    for (int row = 0; row < 4; ++row) {
        out[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
    }
    return out;
}

Vec3 Mat4::multiplyPoint(const Vec3& p) const {
    const auto v = transform(p);
    // A w of 0 has no finite point; dividing by 1 instead returns x, y and z undivided.
    const float w = v[3] != 0.0f ? v[3] : 1.0f;
    return {v[0] / w, v[1] / w, v[2] / w};
}

// The result is not normalised: a matrix that scales by 2 doubles the direction's length.
Vec3 Mat4::multiplyDirection(const Vec3& d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
            at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

Mat4 Mat4::inverse() const {
    float a[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = m_[static_cast<std::size_t>(i)];
    }
    float inv[16];
    // Each entry is a signed 3x3 determinant, already placed for the transposed cofactor matrix.
    // Indices run down the columns, in `a` and `inv` alike, so a[4] is row 0, column 1.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row of `inv` times the first column of `a` gives the determinant, reusing
    // cofactors computed above.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 out;
    // Tested before the division below. Callers get no signal that they received the identity
    // instead of an inverse.
    if (std::abs(det) < 1e-12f) {
        return Mat4::identity();
    }
    for (int i = 0; i < 16; ++i) {
        // i % 4 is the row and i / 4 the column, matching the layout of `inv`: i = 6 goes to row
        // 2, column 1.
        out.set(i % 4, i / 4, inv[i] / det);
    }
    return out;
}


// Compares elements exactly, so matrices that differ only by rounding are unequal.
bool Mat4::operator==(const Mat4& o) const { return m_ == o.m_; }

}  // namespace quorvik
