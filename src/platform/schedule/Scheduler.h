#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/schedule/Routine.h"

namespace quorvik {

class Behaviour;
class Time;
struct OperationInfo;

// Delayed and repeating calls by name, timed actions, and step-wise routines. All run in the
// frame's scheduling step, on scaled game time unless said otherwise.
class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // A call of `op` on `target` after `delay`; with a period it then repeats every `period`
    // (a period of 0 or less repeats every frame). Calls keep running while the component is
    // disabled and end when it is destroyed.
    void call(Behaviour& target, const OperationInfo& op, float delay, float period = -1.0f);
    void cancelCalls(const Behaviour& target);
    bool isCallPending(const Behaviour& target, std::string_view name) const;
    std::size_t pendingCallCount() const;

    // Runs `action` after `delay`, unless `guard` has expired by then.
    void after(float delay, std::weak_ptr<void> guard, std::function<void()> action);

    void startRoutine(Behaviour& owner, Routine routine);
    void stopRoutines(const Behaviour& owner);
    std::size_t routineCount() const;

    // The frame's scheduling step: due calls in order of due time (then of request), then every
    // routine whose wait is over.
    void run();
    // Drops everything (the runtime shutting down).
    void clear();

  private:
    struct Call {
        std::weak_ptr<Behaviour> target;
        const Behaviour* owner = nullptr;
        const OperationInfo* op = nullptr;
        std::weak_ptr<void> guard;
        std::function<void()> action;
        double due = 0.0;
        float period = -1.0f;
        std::uint64_t seq = 0;
        bool cancelled = false;
    };
    struct RoutineEntry {
        std::weak_ptr<Behaviour> owner;
        const Behaviour* ownerRaw = nullptr;
        Routine routine;
        double due = 0.0;
        bool waitingUnscaled = false;
        bool stopped = false;
    };

    void runCalls();
    void runRoutines();
    bool wasCancelledDuringRun(const Behaviour* owner) const;
    // Resumes one routine and records what it waits for next; false when it has finished.
    bool step(RoutineEntry& entry);
    void setWait(RoutineEntry& entry);
    bool isDue(const RoutineEntry& entry) const;

    const Time& time_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::uint64_t nextSeq_ = 0;
    bool runningRoutines_ = false;
    bool runningCalls_ = false;
    std::vector<const Behaviour*> cancelledDuringRun_;
};

}  // namespace quorvik
