#pragma once

#include <string>

namespace quorvik {

// The racer's counters as its displays write them.
class RacerText {
  public:
    // `value` in decimal, padded on the left with "0" to at least `digits` characters
    // (7 to 3 digits is "007"; 1234 stays "1234").
    static std::string padded(long value, int digits);
};

}  // namespace quorvik
