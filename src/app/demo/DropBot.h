#pragma once

#include <cstdint>

#include "app/demo/DemoBot.h"
#include "platform/math/Vec2.h"

namespace quorvik {

class Runtime;
class ScriptedInputSource;
class SceneObject;

// A player for the drop game that acts only through the input, as a person would: it taps to
// start, then drags to swing the ball towards the nearest open gap of the next ring below, and
// after a death it taps "play again". It reads the scene to decide, and never changes it.
class DropBot : public DemoBot {
  public:
    // Called before every frame: decides this frame's input.
    void beforeFrame(Runtime& runtime) override;

  private:
    enum class Hand { Up, Pressing, Holding };

    ScriptedInputSource* hands(Runtime& runtime);
    void tapAt(ScriptedInputSource& hands, const Vec2& at);
    void steer(Runtime& runtime, ScriptedInputSource& hands);
    // How many degrees the ball should turn this frame (positive: its heading grows).
    float wantedTurn(Runtime& runtime) const;
    void tapButton(Runtime& runtime, ScriptedInputSource& hands, const char* name);

    Hand hand_ = Hand::Up;
    int cooldown_ = 0;
};

}  // namespace quorvik
