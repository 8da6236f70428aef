#pragma once

#include <string>

#include "platform/core/Value.h"

namespace quorvik {

// A shader a graphics device provides, by its name; empty for none. Materials for effect
// passes are made from one (GraphicsDevice::makeMaterial).
struct Shader {
    std::string name;

    bool isSet() const { return !name.empty(); }
};

template <typename T, typename Enable>
struct FieldTraits;

// A shader field reads and writes as the shader's name.
template <>
struct FieldTraits<Shader, void> {
    static constexpr const char* kName = "shader";
    static Value read(const Shader& v) { return v.name; }
    static bool write(Shader& v, const Value& in) {
        if (const auto* s = std::get_if<std::string>(&in)) {
            v.name = *s;
            return true;
        }
        return false;
    }
};

}  // namespace quorvik
