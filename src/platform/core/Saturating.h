#pragma once

#include <limits>

namespace quorvik {

// Counts the player earns (currency, lives) stop at the ends of a 32-bit integer instead of
// wrapping round to a negative balance.
inline int saturatingAdd(int value, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) {
        return sum;
    }
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace quorvik
