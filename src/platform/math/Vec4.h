#pragma once

namespace quorvik {

// Four floats handed to a shader as one vector: packed parameters of an effect pass.
struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr bool operator==(const Vec4& o) const = default;
};

}  // namespace quorvik
