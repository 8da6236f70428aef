#pragma once

#include <string>
#include <string_view>

#include "platform/core/FieldSource.h"
#include "platform/core/Value.h"

namespace quorvik {

// A linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0..255 channels, as designers write them.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }

    // "(r, g, b, a)" with each channel as a float that reads back exactly.
    std::string toText() const;
    // Reads "(r, g, b, a)", "r, g, b" (alpha 1) or "#RRGGBB" / "#RRGGBBAA"; false, leaving
    // `out` alone, for anything else.
    static bool parse(std::string_view text, Color& out);
};

template <typename T, typename Enable>
struct FieldTraits;

// A described colour field reads as its text form and is written from text, so that a script
// can set one without a value kind of its own. A scene file writes "#RRGGBB", "#RRGGBBAA" or
// a list of three or four channels 0..1.
template <>
struct FieldTraits<Color, void> {
    static constexpr const char* kName = "color";
    static Value read(const Color& v) { return v.toText(); }
    static bool write(Color& v, const Value& in) {
        const auto* text = std::get_if<std::string>(&in);
        return text != nullptr && Color::parse(*text, v);
    }
    static bool load(Color& v, const FieldSource& in);
};

}  // namespace quorvik
