#pragma once

#include <functional>
#include <memory>

#include "platform/schedule/Coroutine.h"

namespace quorvik {

class AsyncOperation;

// What a suspended routine waits for before it goes on.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;
};

// A step-wise routine: a coroutine that a component starts and the scheduler resumes from
// frame to frame. Write it as a member function returning Routine and `co_await` one of the
// waits below between its steps.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using CoHandle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(CoHandle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    void resume() { handle_.resume(); }
    const RoutineWait& wait() const { return handle_.promise().wait; }

  private:
    CoHandle handle_;
};

namespace detail {

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Waits until `seconds` of scaled game time have passed (whole or fractional).
inline detail::WaitAwaiter waitSeconds(double seconds) {
    return {{RoutineWait::Kind::ScaledSeconds, seconds, {}}};
}
// Waits for real time, whatever the time scale.
inline detail::WaitAwaiter waitUnscaledSeconds(double seconds) {
    return {{RoutineWait::Kind::UnscaledSeconds, seconds, {}}};
}
inline detail::WaitAwaiter nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0, {}}};
}
// Waits until `condition` holds (checked once a frame).
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0, std::move(condition)}};
}
// Waits for a request (an asynchronous load, a web request) to finish.
detail::WaitAwaiter waitFor(std::shared_ptr<AsyncOperation> operation);

}  // namespace quorvik
