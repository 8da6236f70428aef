#pragma once

#include <vector>

namespace quorvik {

// The racer's synthesised sounds (RacerContent names them): mono samples in -1..1 filling
// `out` at `rate` samples a second.
class RacerClips {
  public:
    // Three rising notes: a pickup taken.
    static void arpeggio(std::vector<float>& out, int rate);
    // The nitrous boost's engine, a seamless loop.
    static void engine(std::vector<float>& out, int rate);
};

}  // namespace quorvik
