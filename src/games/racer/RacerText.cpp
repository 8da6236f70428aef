/*
 * Writes counters at a minimum width; longer values are not cut.
 */
#include "racer/RacerText.h"

namespace quorvik {

std::string RacerText::padded(long value, int digits) {
    std::string text = std::to_string(value);
    // The test keeps the unsigned subtraction from wrapping: 42 at 5 digits gets 5 - 2 = 3 zeros.
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}

}  // namespace quorvik
