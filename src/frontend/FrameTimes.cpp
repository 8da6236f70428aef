/*
 * Reads figures from the collected times and leaves their order alone: the selection, which
 * shuffles, works on a copy.
 */
#include "frontend/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace quorvik {

double FrameTimes::percentile(double p) const {
    if (times_.empty()) {
        return 0.0;
    }
    std::vector<float> sorted = times_;
    // Ranks count from 1: with 10 times, 0.95 gives ceil(9.5) = 10, so index 9; rank 0 becomes 1.
    const double rank = std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index),
                     sorted.end());
    return sorted[index];
}

std::size_t FrameTimes::countOver(double seconds) const {
    return static_cast<std::size_t>(
        std::count_if(times_.begin(), times_.end(), [seconds](float t) { return t > seconds; }));
}

}  // namespace quorvik
