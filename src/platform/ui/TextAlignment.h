#pragma once

#include <array>
#include <string_view>

namespace quorvik {

// Where a text sits in its box: an edge, a corner or the centre.
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

template <typename E>
struct EnumNames;
template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array<std::string_view, 9> kNames = {
        "TopLeft", "Top",        "TopRight", "Left",       "Centre",
        "Right",   "BottomLeft", "Bottom",   "BottomRight"};
};

}  // namespace quorvik
