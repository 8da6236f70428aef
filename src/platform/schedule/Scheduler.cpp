/*
 * Runs delayed calls, timed actions and coroutine routines from run(), calls first and routines
 * second. Timed requests store an absolute due time, which run() compares with the current time.
 * Due calls leave calls_ before they run, while routines stay in routines_ and are only flagged as
 * stopped during the pass, so code being run can add new entries to either list. Raw owner
 * pointers serve for comparison; weak pointers tell whether a target still exists.
 */
#include "platform/schedule/Scheduler.h"

#include <algorithm>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace quorvik {

namespace {

// Sums of frame times drift by a few ulps; a wait that is due within this margin is due.
constexpr double kDueMargin = 1e-6;

bool targetAlive(const std::shared_ptr<Behaviour>& target) {
    return target != nullptr && !target->isDestroyed();
}

}  // namespace

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::call(Behaviour& target, const OperationInfo& op, float delay, float period) {
    Call c;
    c.target = target.weak_from_this();
    c.owner = &target;
    c.op = &op;
    // A negative delay counts as zero. A call requested while calls are running waits for the next
    // run(), because the due batch has already been taken out.
    c.due = time_.sinceStart() + std::max(0.0f, delay);
    c.period = period;
    c.seq = nextSeq_++;
    calls_.push_back(std::move(c));
}

void Scheduler::cancelCalls(const Behaviour& target) {
    for (auto& c : calls_) {
        if (c.owner == &target) {
            c.cancelled = true;
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    // The batch being run is no longer in calls_, so the owner is noted and runCalls() skips its
    // remaining calls.
    if (runningCalls_) {
        cancelledDuringRun_.push_back(&target);
    }
}

bool Scheduler::isCallPending(const Behaviour& target, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        // An empty name matches any operation of the target; timed actions have no owner and never
        // match.
        return c.owner == &target && !c.cancelled && c.op != nullptr &&
               (name.empty() || c.op->name == name) && !c.target.expired();
    });
}

std::size_t Scheduler::pendingCallCount() const {
    // Includes timed actions, and calls whose target is gone until they come due and are dropped.
    return calls_.size();
}

void Scheduler::after(float delay, std::weak_ptr<void> guard, std::function<void()> action) {
    Call c;
    // An empty guard already counts as expired, so an action given one is dropped when due.
    c.guard = std::move(guard);
    c.action = std::move(action);
    c.due = time_.sinceStart() + std::max(0.0f, delay);
    c.seq = nextSeq_++;
    calls_.push_back(std::move(c));
}

void Scheduler::startRoutine(Behaviour& owner, Routine routine) {
    if (!routine.valid()) {
        return;
    }
    if (!owner.object().activeInHierarchy()) {
        Log::warningf("A routine of {} on \"{}\" was not started: the object is inactive",
                      owner.classInfo().name(), owner.object().name());
        return;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = owner.weak_from_this();
    entry->ownerRaw = &owner;
    entry->routine = std::move(routine);
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    // A routine runs up to its first wait inside the call that starts it.
    if (!step(ref)) {
        ref.stopped = true;
    }
    if (!runningRoutines_) {
        std::erase_if(routines_, [](const auto& e) { return e->stopped; });
    }
}

void Scheduler::stopRoutines(const Behaviour& owner) {
    for (auto& e : routines_) {
        if (e->ownerRaw == &owner) {
            e->stopped = true;
        }
    }
    // runRoutines() walks the list by index, so during its pass removal is left to its end.
    if (!runningRoutines_) {
        std::erase_if(routines_, [](const auto& e) { return e->stopped; });
    }
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& e) { return !e->stopped; }));
}

void Scheduler::run() {
    runCalls();
    runRoutines();
}

void Scheduler::clear() {
    calls_.clear();
    routines_.clear();
}

void Scheduler::runCalls() {
    const double now = time_.sinceStart() + kDueMargin;
    std::vector<Call> due;
    auto split = std::stable_partition(calls_.begin(), calls_.end(),
                                       [&](const Call& c) { return c.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(calls_.end()));
    calls_.erase(split, calls_.end());
    // Equal due times fall back to request order: with both due at 2.0, seq 5 runs before seq 7.
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    runningCalls_ = true;
    cancelledDuringRun_.clear();
    for (Call& c : due) {
        if (c.action) {
            if (!c.guard.expired()) {
                c.action();
            }
            continue;
        }
        // The locked pointer keeps the component's memory alive through the call, even if the call
        // destroys it.
        auto target = c.target.lock();
        if (!targetAlive(target) || wasCancelledDuringRun(c.owner)) {
            continue;
        }
        c.op->call(*target, {});
        // A negative period means a single call, while zero repeats at every run().
        if (c.period < 0.0f || !targetAlive(target)) {
            continue;
        }
        // A cancel from inside the call itself covers this repetition too.
        if (wasCancelledDuringRun(c.owner)) {
            continue;
        }
        // Counting from the due time avoids drift: a call due at 1.0 with period 0.5, run at 1.02,
        // is next due at 1.5, not 1.52. After a long frame, missed repetitions follow one per
        // run().
        c.due = c.period > 0.0f ? c.due + c.period : time_.sinceStart();
        calls_.push_back(std::move(c));
    }
    runningCalls_ = false;
}

bool Scheduler::wasCancelledDuringRun(const Behaviour* owner) const {
    return std::find(cancelledDuringRun_.begin(), cancelledDuringRun_.end(), owner) !=
           cancelledDuringRun_.end();
}

void Scheduler::runRoutines() {
    runningRoutines_ = true;
    // Routines started during this pass have already taken their first step, so the fixed count
    // leaves them for the next pass. Entries live on the heap, so e stays valid when the vector
    // grows.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.stopped) {
            continue;
        }
        auto owner = e.owner.lock();
        if (!targetAlive(owner)) {
            e.stopped = true;
            continue;
        }
        if (isDue(e) && !step(e)) {
            e.stopped = true;
        }
    }
    runningRoutines_ = false;
    std::erase_if(routines_, [](const auto& e) { return e->stopped; });
}

bool Scheduler::step(RoutineEntry& entry) {
    entry.routine.resume();
    if (entry.routine.done()) {
        return false;
    }
    setWait(entry);
    return true;
}

void Scheduler::setWait(RoutineEntry& entry) {
    const RoutineWait& wait = entry.routine.wait();
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::Until:
            // Zero is already past, so a next-frame wait is due at the following check; Until goes
            // by its condition instead.
            entry.due = 0.0;
            entry.waitingUnscaled = false;
            break;
        case RoutineWait::Kind::ScaledSeconds:
            // Counts from the moment of resuming, unlike repeating calls: resumed at 1.02, a wait
            // of 0.5 ends at 1.52.
            entry.due = time_.sinceStart() + wait.seconds;
            entry.waitingUnscaled = false;
            break;
        case RoutineWait::Kind::UnscaledSeconds:
            entry.due = time_.unscaledSinceStart() + wait.seconds;
            entry.waitingUnscaled = true;
            break;
    }
}

bool Scheduler::isDue(const RoutineEntry& entry) const {
    const RoutineWait& wait = entry.routine.wait();
    if (wait.kind == RoutineWait::Kind::Until) {
        return !wait.until || wait.until();
    }
    const double now = entry.waitingUnscaled ? time_.unscaledSinceStart() : time_.sinceStart();
    return now + kDueMargin >= entry.due;
}

}  // namespace quorvik
