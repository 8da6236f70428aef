#include "frontend/FrameBudget.h"

#include <algorithm>
#include <cmath>

namespace quorvik {

namespace {

// Work: a step up must leave a tenth of the budget free after what it is expected to cost.
constexpr double kRoomShare = 0.9;
// Paced: a frame that took this many periods missed the display at least once; a second in
// which more than a fifth of the frames did so misses, and one with at most a twentieth is
// calm (the odd hiccup does not stop a try).
constexpr double kMissedPeriods = 1.5;
constexpr double kMissedShare = 0.2;
constexpr double kCalmShare = 0.05;
// The wait before a step up after a step down: longer where only a try can find room.
constexpr double kFirstWorkWait = 2.0;
constexpr double kFirstPacedWait = 3.0;
constexpr double kLongestWait = 64.0;
constexpr std::size_t kFewestFrames = 3;
// A frame this long is a stall (a hidden page, a debugger, a scene load), not the GPU's pace.
constexpr double kStallSeconds = 0.5;
// What stepping the effects up is expected to cost before it was measured.
constexpr double kUnknownEffectCost = 1.5;
constexpr double kLargestEffectCost = 3.0;

}  // namespace

FrameBudget::FrameBudget(const Settings& settings)
    : settings_(settings),
      upWait_(settings.measure == Measure::Paced ? kFirstPacedWait : kFirstWorkWait) {
    settings_.effectSteps =
        std::clamp(settings_.effectSteps, 0, static_cast<int>(costOfLevel_.size()) - 1);
}

void FrameBudget::addFrame(double seconds, double now) {
    if (!(seconds > 0.0) || seconds > kStallSeconds || !std::isfinite(now)) {
        return;
    }
    if (windowStart_ < 0.0) {
        windowStart_ = now;
    }
    window_.add(seconds);
    if (now - windowStart_ >= kDecisionSeconds && window_.size() >= kFewestFrames) {
        decide(now);
        window_.clear();
        windowStart_ = now;
    }
}

double FrameBudget::firstWait() const {
    return settings_.measure == Measure::Paced ? kFirstPacedWait : kFirstWorkWait;
}

bool FrameBudget::missed() const {
    if (settings_.measure == Measure::Work) {
        return window_.median() > settings_.budget;
    }
    const auto over = window_.countOver(settings_.budget * kMissedPeriods);
    return static_cast<double>(over) > kMissedShare * static_cast<double>(window_.size());
}

bool FrameBudget::hasRoom() const {
    if (effects_ == 0 && scaleSteps_ == 0) {
        return false;
    }
    if (settings_.measure == Measure::Work) {
        return window_.median() * costOfStepUp() < settings_.budget * kRoomShare;
    }
    const auto over = window_.countOver(settings_.budget * kMissedPeriods);
    return static_cast<double>(over) <= kCalmShare * static_cast<double>(window_.size());
}

double FrameBudget::costOfStepUp() const {
    if (effects_ > 0) {
        const double measured = costOfLevel_[static_cast<std::size_t>(effects_)];
        return measured > 0.0 ? measured : kUnknownEffectCost;
    }
    // The world's share of a frame goes with its pixels; taking the whole frame so errs on
    // the side of staying down.
    const double now = scale();
    const double next = now + kStep;
    return (next * next) / (now * now);
}

void FrameBudget::decide(double now) {
    const Change previous = last_;
    last_ = Change::None;
    if (measuringLevel_ > 0) {
        const double median = window_.median();
        costOfLevel_[static_cast<std::size_t>(measuringLevel_)] =
            std::clamp(timeBeforeDown_ / median, 1.0, kLargestEffectCost);
        measuringLevel_ = 0;
    }
    if (missed()) {
        if (previous == Change::Up) {
            // The last step up did not fit: the next try waits longer.
            upWait_ = std::min(upWait_ * 2.0, kLongestWait);
        }
        stepDown(now);
        return;
    }
    if (previous == Change::Up) {
        upWait_ = std::max(firstWait(), upWait_ / 2.0);
    }
    if (now >= upAllowedAt_ && hasRoom()) {
        stepUp(now);
    }
}

void FrameBudget::stepDown(double now) {
    if (scaleSteps_ < kFloorSteps) {
        ++scaleSteps_;
    } else if (effects_ < settings_.effectSteps) {
        timeBeforeDown_ = window_.median();
        ++effects_;
        measuringLevel_ = effects_;
    } else {
        return;
    }
    last_ = Change::Down;
    upAllowedAt_ = now + upWait_;
}

void FrameBudget::stepUp(double now) {
    if (effects_ > 0) {
        --effects_;
    } else {
        --scaleSteps_;
    }
    last_ = Change::Up;
    // Where room shows in the times, the next step up may follow at the next decision; where
    // it must be tried, after another calm spell.
    upAllowedAt_ = settings_.measure == Measure::Paced ? now + upWait_ : now;
}

}  // namespace quorvik
