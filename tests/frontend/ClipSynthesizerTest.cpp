#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/audio/ClipSynthesizer.h"

namespace quorvik {
namespace {

float peak(const std::vector<float>& samples) {
    float p = 0.0f;
    for (float s : samples) {
        p = std::max(p, std::abs(s));
    }
    return p;
}

// Every clip the games name is as long as the clip says, audible, and never clips; a clip
// without a sound of its own still makes one.
TEST(ClipSynthesizer, MakesAudibleClipsOfTheirLength) {
    constexpr int kRate = 8000;
    for (const std::string name : {"click", "banana", "coin", "pickup", "power", "move", "crash",
                                   "boost", "ring", "power_loop", "music", "no such clip"}) {
        const float seconds = name == "music" ? 4.0f : 0.5f;
        const std::vector<float> samples = ClipSynthesizer::synthesize(name, seconds, kRate);
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(seconds * kRate)) << name;
        EXPECT_GT(peak(samples), 0.05f) << name;
        EXPECT_LE(peak(samples), 1.0f) << name;
        EXPECT_EQ(ClipSynthesizer::knows(name), name != "no such clip");
    }
}

// Sound effects fade out at their end, so that stopping on the last sample makes no click.
TEST(ClipSynthesizer, EffectsEndInSilence) {
    const std::vector<float> crash = ClipSynthesizer::synthesize("crash", 0.5f, 8000);
    EXPECT_LT(std::abs(crash.back()), 0.01f);
}

// The loops (the engine and power mode's hum) join their last sample to their first as smoothly
// as any two neighbours inside them, so a held loop never ticks at its seam.
TEST(ClipSynthesizer, LoopsHaveNoSeam) {
    constexpr int kRate = 8000;
    for (const std::string name : {"boost", "power_loop"}) {
        const std::vector<float> s = ClipSynthesizer::synthesize(name, 1.0f, kRate);
        float step = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i) {
            step = std::max(step, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), step) << name;
    }
}

}  // namespace
}  // namespace quorvik
