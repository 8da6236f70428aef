#pragma once

#include <cstdint>
#include <vector>

namespace quorvik {

// An RGBA picture, 8 bits a channel, rows from the top. `border` is the width in pixels of the
// edge that a UI image keeps unstretched (0: the whole picture stretches). A `smooth` picture
// changes so slowly across itself that a shrunken view of it looks the same without averaged
// smaller copies; it is drawn without them, which a software renderer does faster.
struct Picture {
    int width = 0;
    int height = 0;
    int border = 0;
    bool smooth = false;
    std::vector<std::uint8_t> rgba;
};

}  // namespace quorvik
