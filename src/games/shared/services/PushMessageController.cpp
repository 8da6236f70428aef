/*
 * Subscribes to the push service's two events at start and writes one log line for each token or
 * message. The callbacks go through a handle, and the two saved subscription tokens let
 * onDestroyed end the subscriptions. A registration token passes through shortenedToken before it
 * is logged.
 */
#include "shared/services/PushMessageController.h"

#include <spdlog/fmt/fmt.h>

#include "platform/core/ClassInfo.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/push/PushMessaging.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

namespace {

// Enough to tell two registrations apart in a log, too little to use.
constexpr std::size_t kTokenShownCharacters = 6;

}  // namespace

// Registers no fields or operations: the component is driven by the service's events alone.
void PushMessageController::describe(ClassInfo&) {}

void PushMessageController::onStarted() {
    PushMessaging* push = runtime().service<PushMessaging>();
    if (push == nullptr) {
        Log::warning("PushMessageController: this run has no push-messaging service");
        return;
    }
    const Handle<PushMessageController> self(this);
    tokenToken_ = push->tokenReceived.subscribe([self](const std::string& token) {
        if (PushMessageController* c = self.get()) {
            c->OnTokenReceived(token);
        }
    });
    messageToken_ = push->messageReceived.subscribe([self](const PushMessage& message) {
        if (PushMessageController* c = self.get()) {
            c->OnMessageReceived(message);
        }
    });
}

void PushMessageController::onDestroyed() {
    // The service is looked up again because none is stored; in a run without it, onStarted
    // subscribed to nothing.
    if (PushMessaging* push = runtime().service<PushMessaging>()) {
        push->tokenReceived.unsubscribe(tokenToken_);
        push->messageReceived.unsubscribe(messageToken_);
    }
}

std::string PushMessageController::shortenedToken(const std::string& token) {
    // A prefix of six characters would reveal a token this short in full, so only its length is
    // given: "abcdef" becomes "(6 characters)", while "abcdefgh" becomes "abcdef... (8
    // characters)".
    if (token.size() <= kTokenShownCharacters) {
        return fmt::format("({} characters)", token.size());
    }
    return fmt::format("{}... ({} characters)", token.substr(0, kTokenShownCharacters),
                       token.size());
}

void PushMessageController::OnTokenReceived(const std::string& token) {
    Log::debug("Received gistration token: " + shortenedToken(token));
}

// Only the sender is logged; the rest of the message stays out of the log.
void PushMessageController::OnMessageReceived(const PushMessage& message) {
    Log::debug("Received a message from:" + message.from);
}

}  // namespace quorvik
