/*
 * Keeps scheduled actions in a plain list and, on each run, takes out the due ones, sorts them and
 * calls them.
 */
#include "platform/ads/AdTimeline.h"

#include <algorithm>

namespace quorvik {

namespace {

// Frame times summed up do not land exactly on a due time.
constexpr double kTolerance = 1e-9;

}  // namespace

void AdTimeline::at(double due, std::function<void()> action) {
    entries_.push_back({due, nextSeq_++, std::move(action)});
}

void AdTimeline::runDue(double now) {
    std::vector<Entry> due;
    // With now = 2.0, an entry due at 2.0000000005 still counts as due.
    auto notDue = std::stable_partition(entries_.begin(), entries_.end(),
                                        [now](const Entry& e) { return e.due > now + kTolerance; });
    std::move(notDue, entries_.end(), std::back_inserter(due));
    // Removed before any action runs: an action may call at(), which appends to entries_.
    entries_.erase(notDue, entries_.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& entry : due) {
        entry.action();
    }
}

}  // namespace quorvik
