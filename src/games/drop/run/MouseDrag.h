#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Turns the player's drag on its collider into the ball's turning speed.
class MouseDrag : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static Handle<MouseDrag>& instance();

    // Degrees of turn per unit of pointer movement.
    float rotateSpeed = 0.0f;
    // The ball's turning speed in radians per second, read by the ball every frame.
    float roty = 0.0f;

    void onStarted() override;
    void onPointerDrag() override;
    void onPointerRelease() override;
};

}  // namespace quorvik
