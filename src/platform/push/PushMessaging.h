#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/push/PushMessage.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

// The push-messaging service, as a sandbox: it registers once the app listens, reporting its
// registration token, and then delivers the messages that a test or script hands it. Events
// arrive on the main thread at a frame boundary, never inside the call that caused them.
class PushMessaging : public RuntimeService {
  public:
    static constexpr const char* kSandboxToken = "sandbox-push-token-0001";

    explicit PushMessaging(std::string token = kSandboxToken) : token_(std::move(token)) {}

    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;

    // As if the service's server sent `message`: it arrives at the next frame boundary once the
    // service has registered (held until then).
    void deliver(PushMessage message);

    // The service starts at the first frame boundary at which anyone listens to it: the app
    // attaches its handlers in a start step, after the service came up, and must not miss the
    // token.
    bool isRegistered() const { return registered_; }
    const std::string& token() const { return token_; }
    std::size_t pendingCount() const { return pending_.size(); }
    // Messages delivered so far, in order.
    std::size_t deliveredCount() const { return delivered_; }

    void beginFrame(Runtime& runtime) override;

  private:
    std::string token_;
    std::vector<PushMessage> pending_;
    std::size_t delivered_ = 0;
    bool registered_ = false;
};

}  // namespace quorvik
