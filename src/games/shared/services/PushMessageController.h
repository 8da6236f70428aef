#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/push/PushMessage.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Logs what the push-messaging service reports: the registration token and received messages.
class PushMessageController : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onStarted() override;
    void onDestroyed() override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);

    // The token is a credential: the log shows only its first characters and its length.
    static std::string shortenedToken(const std::string& token);

  private:
    Event<const std::string&>::Token tokenToken_ = 0;
    Event<const PushMessage&>::Token messageToken_ = 0;
};

}  // namespace quorvik
