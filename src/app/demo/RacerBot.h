#pragma once

#include "app/demo/DemoBot.h"
#include "platform/math/Vec2.h"

namespace quorvik {

class Runtime;
class ScriptedInputSource;

// A player for the racer that acts only through the input: it tilts the phone the way the
// arrow keys do (a steady ramp to a full tilt and back) to ride in the freest lane ahead, and
// after a crash declines the continue offer and taps retry on the end menu.
class RacerBot : public DemoBot {
  public:
    void beforeFrame(Runtime& runtime) override;

  private:
    // The x the rider should ride at: the middle of the lane with the most room ahead.
    float wantedX(Runtime& runtime) const;
    void steer(Runtime& runtime, ScriptedInputSource& hands);
    // Taps the named button when its panel is on screen; true when it tapped.
    bool tapButton(Runtime& runtime, ScriptedInputSource& hands, const char* name);

    float tilt_ = 0.0f;
    int cooldown_ = 0;
    bool pressed_ = false;
};

}  // namespace quorvik
