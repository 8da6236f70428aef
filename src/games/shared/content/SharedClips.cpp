/*
 * Synthesises the crash sound sample by sample from filtered noise and a sine thump that both die
 * away.
 */
#include "shared/content/SharedClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/content/ClipShapes.h"

namespace quorvik {

void SharedClips::crash(std::vector<float>& out, int rate) {
    ClipShapes::Noise noise;
    float low = 0.0f;
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        low += 0.2f * (noise.next() - low);
        // Summing the phase keeps the sine unbroken while its pitch falls from 180 Hz at the start
        // towards 40 Hz.
        phase += (140.0f * std::exp(-t * 6.0f) + 40.0f) / static_cast<float>(rate);
        const float thump = std::sin(ClipShapes::kTau * phase) * std::exp(-t * 7.0f);
        out[i] = 0.55f * (0.6f * low * std::exp(-t * 9.0f) + 0.7f * thump);
    }
}

}  // namespace quorvik
