#pragma once

#include <string>
#include <vector>

#include "platform/input/InputSource.h"

namespace quorvik {

// Input told to it by a test or a scenario script. What is told between two frames arrives
// in the next frame's sample.
class ScriptedInputSource : public InputSource {
  public:
    void press(const Vec2& at);
    void moveTo(const Vec2& to);
    void moveBy(const Vec2& delta) { moveTo(position_ + delta); }
    // Releases where the pointer is now.
    void release();
    void keyDown(std::string key);
    void keyUp(std::string key);
    void setAcceleration(const Vec3& g);

    const Vec2& position() const { return position_; }
    void poll(std::vector<InputEvent>& events) override;

  private:
    std::vector<InputEvent> queued_;
    Vec2 position_;
};

}  // namespace quorvik
