#pragma once

#include <vector>

namespace quorvik {

// The drop game's synthesised sounds (DropContent names them): mono samples in -1..1 filling
// `out` at `rate` samples a second.
class DropClips {
  public:
    // A tune that loops seamlessly over its length.
    static void music(std::vector<float>& out, int rate);
    // Rising with a fast vibrato: the power-up.
    static void sweep(std::vector<float>& out, int rate);
    // A swing of the ball.
    static void whoosh(std::vector<float>& out, int rate);
    // A ring passed.
    static void bell(std::vector<float>& out, int rate);
    // Power mode's hum, a seamless loop.
    static void hum(std::vector<float>& out, int rate);
};

}  // namespace quorvik
