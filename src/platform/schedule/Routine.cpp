/*
 * Out-of-line parts of a coroutine owner: destroying or overwriting a Routine frees the coroutine
 * it held, and an exception escaping a routine is logged instead of reaching the code that resumed
 * it.
 */
#include "platform/schedule/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/schedule/AsyncOperation.h"

namespace quorvik {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the frame loop goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::errorf("A routine ended with an exception: {}", e.what());
    } catch (...) {
        Log::error("A routine ended with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

detail::WaitAwaiter waitFor(std::shared_ptr<AsyncOperation> operation) {
    // The condition shares ownership of the operation while the routine waits; a null operation
    // counts as finished.
    return waitUntil([op = std::move(operation)] { return op == nullptr || op->isDone(); });
}

}  // namespace quorvik
