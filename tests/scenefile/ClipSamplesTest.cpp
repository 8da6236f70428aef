#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/content/ContentCatalog.h"
#include "scenes/GameContent.h"

namespace quorvik {
namespace {

float peak(const std::vector<float>& samples) {
    float p = 0.0f;
    for (float s : samples) {
        p = std::max(p, std::abs(s));
    }
    return p;
}

std::vector<float> clip(const std::string& name, float seconds, int rate) {
    GameContent::registerAll();
    return ContentCatalog::shared().synthesize(name, seconds, rate);
}

// Every clip the games name is as long as the clip says, audible, and never clips; a clip
// without a sound of its own still makes one.
TEST(ClipSamples, MakesAudibleClipsOfTheirLength) {
    constexpr int kRate = 8000;
    for (const std::string name : {"click", "banana", "coin", "pickup", "power", "move", "crash",
                                   "boost", "ring", "power_loop", "music", "no such clip"}) {
        const float seconds = name == "music" ? 4.0f : 0.5f;
        const std::vector<float> samples = clip(name, seconds, kRate);
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(seconds * kRate)) << name;
        EXPECT_GT(peak(samples), 0.05f) << name;
        EXPECT_LE(peak(samples), 1.0f) << name;
        EXPECT_EQ(ContentCatalog::shared().hasClip(name), name != "no such clip");
    }
}

// Sound effects fade out at their end, so that stopping on the last sample makes no click.
TEST(ClipSamples, EffectsEndInSilence) {
    const std::vector<float> crash = clip("crash", 0.5f, 8000);
    EXPECT_LT(std::abs(crash.back()), 0.01f);
}

// The loops (the engine and power mode's hum) join their last sample to their first as smoothly
// as any two neighbours inside them, so a held loop never ticks at its seam.
TEST(ClipSamples, LoopsHaveNoSeam) {
    constexpr int kRate = 8000;
    for (const std::string name : {"boost", "power_loop"}) {
        const std::vector<float> s = clip(name, 1.0f, kRate);
        float step = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i) {
            step = std::max(step, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), step) << name;
    }
}

}  // namespace
}  // namespace quorvik
