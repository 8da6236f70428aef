#pragma once

#include <vector>

namespace quorvik {

// Sounds both games play (SharedContent names them): mono samples in -1..1 filling `out` at
// `rate` samples a second.
class SharedClips {
  public:
    // A thump in noise.
    static void crash(std::vector<float>& out, int rate);
};

}  // namespace quorvik
