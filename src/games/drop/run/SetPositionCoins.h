#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A banana holder: its bananas sit off the tube's axis, so its heading places them round the
// tube.
class SetPositionCoins : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The heading drawn at start, in degrees.
    float randPos = 0.0f;

    void onStarted() override;
    // A fresh heading, on a recycle of the holder's set (randPos keeps the first one).
    void ResetPosition();
};

}  // namespace quorvik
