#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/demo/DemoBot.h"
#include "app/demo/NoviceHand.h"
#include "platform/math/Vec2.h"

namespace quorvik {

class RingController;
class Runtime;
class ScriptedInputSource;
class SceneObject;

// A player for the drop game that acts only through the input, as a person would: it taps to
// start, then drags to swing the ball towards the nearest open gap of the next ring below, and
// after a death it taps "play again". It reads the scene to decide, and never changes it.
// The expert follows the gap frame by frame; the novice drags as a first-time player does
// (NoviceHand), with `seed` choosing its errors.
class DropBot : public DemoBot {
  public:
    enum class Skill { Expert, Novice };

    explicit DropBot(Skill skill = Skill::Expert, std::uint64_t seed = 1);

    // Called before every frame: decides this frame's input.
    void beforeFrame(Runtime& runtime) override;

  private:
    enum class Hand { Up, Pressing, Holding };

    ScriptedInputSource* hands(Runtime& runtime);
    void tapAt(ScriptedInputSource& hands, const Vec2& at);
    void steer(Runtime& runtime, ScriptedInputSource& hands);
    // How many degrees the ball should turn to face the next gap (positive: its heading grows);
    // notes the height of that gap's ring.
    float wantedTurn(Runtime& runtime);
    // The finger's move this frame for a wanted turn; `pixelsFor` gives the move that turns
    // the ball by so many degrees in one frame.
    float handMove(Runtime& runtime, float turn, const std::function<float(float)>& pixelsFor);
    // Taps the named button where it stands, if it is on the screen.
    bool tapButton(Runtime& runtime, ScriptedInputSource& hands, const char* name);

    struct Segment {
        const RingController* segment;
        float y;
    };

    Hand hand_ = Hand::Up;
    int cooldown_ = 0;
    std::optional<NoviceHand> novice_;
    float ringY_ = 0.0f;
    // The ring segments and their heights, read once per frame (kept to spare the allocation).
    std::vector<Segment> segments_;
};

}  // namespace quorvik
