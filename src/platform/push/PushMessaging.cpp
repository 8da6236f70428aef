#include "platform/push/PushMessaging.h"

namespace quorvik {

void PushMessaging::deliver(PushMessage message) {
    pending_.push_back(std::move(message));
}

void PushMessaging::beginFrame(Runtime&) {
    if (!registered_) {
        if (tokenReceived.handlerCount() == 0 && messageReceived.handlerCount() == 0) {
            return;
        }
        registered_ = true;
        tokenReceived.raise(token_);
        // Messages come after registration, at the following boundary.
        return;
    }
    // Messages handed over by a handler during delivery wait for the next boundary.
    std::vector<PushMessage> arriving;
    arriving.swap(pending_);
    for (const auto& message : arriving) {
        ++delivered_;
        messageReceived.raise(message);
    }
}

}  // namespace quorvik
