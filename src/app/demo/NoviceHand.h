#pragma once

#include <cstdint>
#include <random>

namespace quorvik {

// The hand of a player new to the drag: it does not follow the ball frame by frame as the demo's
// own bot does, but makes one stroke at a time, each aimed at what it saw a reaction time
// earlier and each off by a little, then looks again. A new goal (the next ring) is answered
// after the same reaction time.
class NoviceHand {
  public:
    // How long a person takes to answer what changed on the screen.
    static constexpr double kReactionSeconds = 0.25;

    explicit NoviceHand(std::uint64_t seed);

    // This frame's move of the finger in pixels. `offset` is the move in pixels that would put
    // the ball where it should go, `tolerance` how far off that is still good enough, `goal`
    // is the height of what is aimed at (a new one is reacted to), `now` is the game time in
    // seconds.
    float step(float offset, float tolerance, float goal, double now, float frameTime,
               float screenWidth);

    // The finger was lifted (the ball stopped): a stroke under way is dropped.
    void rest() { framesLeft_ = 0; }

  private:
    void plan(float offset, double now, float frameTime, float screenWidth);
    // A standard normal draw, the same on every platform for the same seed.
    float normal();

    std::mt19937_64 random_;
    float goal_ = 0.0f;
    bool started_ = false;
    double readyAt_ = 0.0;
    float remaining_ = 0.0f;
    int framesLeft_ = 0;
};

}  // namespace quorvik
