#pragma once

#include <array>

#include "frontend/FrameTimes.h"

namespace quorvik {

// Keeps frames within their time on a slow GPU: it steps the scale the world is drawn at down
// from 1 to its floor, 0.05 at a time, and once the scale is at its floor and frames still miss,
// the post effects' quality down, then off. Both come back when there is room, the effects
// first. It decides at most once a second, from the frames of the second before, so a frame
// spent loading a scene moves nothing, and with hysteresis: a step up needs room for what it
// is expected to cost, and a step up that misses at once makes the next try wait twice as
// long, so the picture does not pump between two sizes.
class FrameBudget {
  public:
    // What the frame times that come in measure.
    enum class Measure {
        // Each frame's own work, from its start to the end of its present without any wait
        // for the display: room shows as a shorter time.
        Work,
        // From one shown frame to the next, at the display's rate (a browser's animation
        // frame, a swap that waits for the display): only missed frames show, so room is found
        // by trying a step up after a calm spell.
        Paced,
    };
    struct Settings {
        Measure measure = Measure::Work;
        // Work: the time a frame may take. Paced: the display's period.
        double budget = 1.0 / 60.0;
        // Steps of the effects' quality; the last one switches them off.
        int effectSteps = 3;
    };

    static constexpr double kStep = 0.05;
    static constexpr int kFloorSteps = 10;  // 0.5, the smallest scale
    static constexpr double kDecisionSeconds = 1.0;

    explicit FrameBudget(const Settings& settings);

    // A frame took `seconds`; `now` is the wall clock in seconds.
    void addFrame(double seconds, double now);

    float scale() const { return static_cast<float>(1.0 - kStep * scaleSteps_); }
    // Steps of the effects' quality given up: 0 (full) to Settings::effectSteps (off).
    int effectReduction() const { return effects_; }

  private:
    enum class Change { None, Down, Up };

    void decide(double now);
    double firstWait() const;
    bool missed() const;
    bool hasRoom() const;
    // How much longer a frame is expected to take after the next step up.
    double costOfStepUp() const;
    void stepDown(double now);
    void stepUp(double now);

    Settings settings_;
    FrameTimes window_;
    double windowStart_ = -1.0;
    int scaleSteps_ = 0;
    int effects_ = 0;
    Change last_ = Change::None;
    // Step ups wait until then; a step up that misses at once doubles the wait.
    double upAllowedAt_ = 0.0;
    double upWait_;
    // For each level of the effects, what stepping up to it from the level below costs: the
    // factor the step down to the level below saved, measured in the second after it (0
    // until known).
    std::array<double, 8> costOfLevel_{};
    double timeBeforeDown_ = 0.0;
    int measuringLevel_ = 0;
};

}  // namespace quorvik
