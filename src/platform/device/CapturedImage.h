#pragma once

#include <cstdint>
#include <vector>

namespace quorvik {

// Pixels of one captured frame: RGBA, 8 bits a channel, rows from the top.
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace quorvik
