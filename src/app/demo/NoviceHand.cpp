#include "app/demo/NoviceHand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvik {

namespace {

// A stroke lands off by this share of its length (one standard deviation), and by this share of
// the screen's width whatever its length: a longer stroke strays further.
constexpr float kLengthError = 0.25f;
constexpr float kWidthError = 0.01f;
// A stroke takes this long, and longer the further it goes (screen widths per second).
constexpr double kStrokeSeconds = 0.1;
constexpr double kHandSpeed = 1.5;

}  // namespace

NoviceHand::NoviceHand(std::uint64_t seed) : random_(seed) {}

float NoviceHand::step(float offset, float tolerance, float goal, double now, float frameTime,
                       float screenWidth) {
    if (!started_ || goal != goal_) {
        started_ = true;
        goal_ = goal;
        readyAt_ = std::max(readyAt_, now + kReactionSeconds);
    }
    if (framesLeft_ == 0) {
        if (now + 1e-9 < readyAt_ || std::abs(offset) <= tolerance) {
            return 0.0f;
        }
        plan(offset, now, frameTime, screenWidth);
    }
    const float move = remaining_ / static_cast<float>(framesLeft_);
    remaining_ -= move;
    if (--framesLeft_ == 0) {
        // The stroke is done: its result is seen a reaction time later.
        readyAt_ = now + kReactionSeconds;
    }
    return move;
}

void NoviceHand::plan(float offset, double now, float frameTime, float screenWidth) {
    remaining_ = offset * (1.0f + kLengthError * normal()) + kWidthError * screenWidth * normal();
    const double seconds =
        kStrokeSeconds + std::abs(remaining_) / (kHandSpeed * static_cast<double>(screenWidth));
    framesLeft_ = std::max(1, static_cast<int>(std::lround(seconds / frameTime)));
    readyAt_ = now;
}

float NoviceHand::normal() {
    // Box-Muller on the generator's own bits: the standard distributions differ between
    // libraries, and the web build must play as the desktop does.
    const auto unit = [this] { return (static_cast<double>(random_() >> 11) + 0.5) * 0x1.0p-53; };
    const double u = unit();
    const double v = unit();
    return static_cast<float>(std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v));
}

}  // namespace quorvik
