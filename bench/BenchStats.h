#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorvik {

// The value below which `share` (0..1) of the samples lie.
inline double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

}  // namespace quorvik
