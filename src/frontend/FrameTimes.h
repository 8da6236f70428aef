#pragma once

#include <cstddef>
#include <vector>

namespace quorvik {

// Frame times in seconds, kept to read their median and percentiles.
class FrameTimes {
  public:
    void add(double seconds) { times_.push_back(static_cast<float>(seconds)); }
    void clear() { times_.clear(); }
    std::size_t size() const { return times_.size(); }
    bool empty() const { return times_.empty(); }
    // The time that a share `p` (0 to 1) of the frames took at most (nearest rank); 0 when
    // there are none.
    double percentile(double p) const;
    double median() const { return percentile(0.5); }
    // How many of the frames took longer than `seconds`.
    std::size_t countOver(double seconds) const;

  private:
    std::vector<float> times_;
};

}  // namespace quorvik
