#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace quorvik {

// The sandbox's pending outcomes, each due at a time. They run at frame boundaries in order of
// due time, then of scheduling. An outcome scheduled while others run waits for the next
// boundary, so a handler that retries at once cannot keep one boundary busy for ever.
class AdTimeline {
  public:
    void at(double due, std::function<void()> action);
    // Runs what was due by `now` and scheduled before this call.
    void runDue(double now);
    std::size_t pendingCount() const { return entries_.size(); }

  private:
    struct Entry {
        double due = 0.0;
        std::uint64_t seq = 0;
        std::function<void()> action;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace quorvik
