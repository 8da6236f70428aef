#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class TextLabel;

// The heart beside the lives count: full while the count it stands by is above 0, empty at 0.
// It reads the label rather than the store, so the picture always agrees with the number the
// player sees next to it.
class LivesIcon : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<TextLabel> lives;
    std::string fullPicture = "heart";
    std::string emptyPicture = "heart_empty";

    void onStarted() override { show(); }
    void onAfterUpdates() override { show(); }

  private:
    void show();
};

}  // namespace quorvik
