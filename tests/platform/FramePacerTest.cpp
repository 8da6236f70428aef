#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/time/FramePacer.h"

namespace quorvik {
namespace {

using Ms = std::chrono::milliseconds;

// Frames of the given lengths (ms) on a pretend clock, paced at 10 ms: when each one starts,
// and how many times the pacer slept after each.
struct PacedRun {
    std::vector<long> starts;
    std::vector<int> sleeps;
};

PacedRun pace(const std::vector<long>& frameLengths) {
    FramePacer::WallClock::time_point now{};
    int sleeps = 0;
    FramePacer pacer(
        0.010, [&] { return now; },
        [&](FramePacer::WallClock::time_point until) {
            // A sleep into the past would be a spin in disguise.
            EXPECT_GT(until, now);
            now = until;
            ++sleeps;
        });
    PacedRun run;
    for (long length : frameLengths) {
        run.starts.push_back(std::chrono::duration_cast<Ms>(now.time_since_epoch()).count());
        now += Ms(length);
        sleeps = 0;
        pacer.wait();
        run.sleeps.push_back(sleeps);
    }
    return run;
}

// Early frames sleep once to their slot's end; a frame late by less than a period starts the
// next at once and the slots hold, so the rate is caught up; a stall starts the slots again
// from its end instead of running a burst of frames back to back.
TEST(FramePacer, CatchesUpAHitchButNotAStall) {
    struct Case {
        const char* name;
        std::vector<long> lengths;
        std::vector<long> starts;
        std::vector<int> sleeps;
    };
    const Case cases[] = {
        {"steady", {2, 2, 2, 2}, {0, 10, 20, 30}, {1, 1, 1, 1}},
        {"hitch", {2, 14, 2, 2}, {0, 10, 24, 30}, {1, 0, 1, 1}},
        {"stall", {2, 50, 2, 2, 2}, {0, 10, 60, 70, 80}, {1, 0, 1, 1, 1}},
        // Frames that all miss their slot never sleep, and never fall further and further behind.
        {"too slow", {15, 15, 15, 15, 15}, {0, 15, 30, 45, 60}, {0, 0, 0, 0, 0}},
        {"just in time", {10, 10, 10}, {0, 10, 20}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PacedRun run = pace(c.lengths);
        EXPECT_EQ(run.starts, c.starts) << c.name;
        EXPECT_EQ(run.sleeps, c.sleeps) << c.name;
    }
}

// A stall longer than many periods (a scene load) is followed by frames at the normal rate
// straight away, and the slots restart from the frame's end.
TEST(FramePacer, NoBurstAfterALongStall) {
    FramePacer::WallClock::time_point t{};
    FramePacer pacer(
        0.010, [&] { return t; }, [](FramePacer::WallClock::time_point) {});
    t += Ms(1000);
    EXPECT_EQ(pacer.nextSlot(t), t);
    EXPECT_EQ(pacer.nextSlot(t + Ms(1)), t + Ms(10));
    EXPECT_EQ(pacer.nextSlot(t + Ms(11)), t + Ms(20));
}

}  // namespace
}  // namespace quorvik
