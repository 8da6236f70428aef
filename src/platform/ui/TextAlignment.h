#pragma once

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

}  // namespace quorvik
