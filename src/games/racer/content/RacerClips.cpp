/*
 * Fills the buffers it is given with computed samples; the buffer's size and the rate set the
 * clip's length, and both sounds fit themselves to it.
 */
#include "racer/content/RacerClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/content/ClipShapes.h"

namespace quorvik {

void RacerClips::arpeggio(std::vector<float>& out, int rate) {
    static constexpr std::array<float, 3> kNotes = {76, 81, 88};
    // Seconds per note: a 1.5 s clip gives 0.5, so t = 0.7 falls in note 1 with local = 0.2, and
    // the decay restarts at each note.
    const float step = static_cast<float>(out.size()) / static_cast<float>(rate) / kNotes.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The clamp keeps rounding near the end of the clip from indexing past the last note.
        const auto n = std::min<std::size_t>(static_cast<std::size_t>(t / step), kNotes.size() - 1);
        const float local = t - step * static_cast<float>(n);
        out[i] = 0.3f * ClipShapes::square(ClipShapes::midi(kNotes[n]) * t, 0.3f) *
                 std::exp(-local * 12.0f);
    }
}

void RacerClips::engine(std::vector<float>& out, int rate) {
    // Whole cycles of every partial over the clip, so that it loops without a seam.
    const float length = static_cast<float>(out.size()) / static_cast<float>(rate);
    // For 1.23 s, 110 * 1.23 = 135.3 rounds to 135 cycles, so base is about 109.8 Hz. The partial
    // at twice base then fits 270 whole cycles.
    const float base = std::round(110.0f * length) / length;
    const float wobble = std::round(6.0f * length) / length;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Runs from -1 to 1 once per cycle; with the weights 0.6 and 0.4 and lfo at most 1, the
        // output stays within 0.25.
        const float saw = 2.0f * (base * t - std::floor(base * t + 0.5f));
        const float lfo = 0.75f + 0.25f * std::sin(ClipShapes::kTau * wobble * t);
        out[i] = 0.25f * lfo * (0.6f * saw + 0.4f * std::sin(ClipShapes::kTau * 2.0f * base * t));
    }
}

}  // namespace quorvik
