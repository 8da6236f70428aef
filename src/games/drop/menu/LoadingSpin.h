#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A spinning loading icon that, a second after it starts, loads the racer level chosen on the
// level picker in the background; the new scene replaces it.
class LoadingSpin : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // Degrees per second about the icon's own x, y and z axes.
    Vec3 rotationDirection;

    void onStarted() override;
    void onFrame() override;

    Routine Start();
};

}  // namespace quorvik
