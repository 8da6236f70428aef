/*
 * Computes single wave, noise and pitch values, and writes whole sounds into buffers the caller
 * has already sized. A buffer's length sets how long the sound lasts, and the rate turns a
 * sample's index into seconds. The sound writers overwrite each sample, while the fade scales what
 * is there, so it has to run last.
 */
#include "platform/content/ClipShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvik {

namespace {

// Clips end with a short fade so that they never stop on a click.
constexpr float kFadeSeconds = 0.004f;

}  // namespace

float ClipShapes::Noise::next() {
    // Unsigned overflow wraps, so each new source repeats the same sequence.
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly; the result runs from -1 to just below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

float ClipShapes::midi(float note) {
    static const std::array<float, 128> kTable = [] {
        std::array<float, 128> t{};
        for (std::size_t n = 0; n < t.size(); ++n) {
            t[n] = 440.0f * std::pow(2.0f, (static_cast<float>(n) - 69.0f) / 12.0f);
        }
        return t;
    }();
    // The clamp keeps the index inside the table, and a fractional note is cut, not interpolated:
    // 69.9 gives note 69, 440 Hz.
    return kTable[static_cast<std::size_t>(std::clamp(note, 0.0f, 127.0f))];
}

float ClipShapes::triangle(float phase) {
    const float t = phase - std::floor(phase);
    // Phase counts cycles: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
    return 4.0f * std::abs(t - 0.5f) - 1.0f;
}

float ClipShapes::square(float phase, float duty) {
    return phase - std::floor(phase) < duty ? 1.0f : -1.0f;
}

void ClipShapes::fadeEnds(std::vector<float>& out, int rate) {
    // At 44100 samples a second this is 176 samples; the cap at half the buffer keeps the two
    // ramps from overlapping in a very short clip.
    const std::size_t fade =
        std::min(out.size() / 2, static_cast<std::size_t>(kFadeSeconds * rate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
}

void ClipShapes::blip(std::vector<float>& out, int rate, float frequency) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        out[i] = 0.5f * std::sin(kTau * frequency * t) * std::exp(-t * 45.0f);
    }
}

void ClipShapes::chime(std::vector<float>& out, int rate, float first, float second) {
    const float split = 0.07f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float f = t < split ? first : second;
        // The decay restarts with the second note, which would otherwise enter already faded.
        const float local = t < split ? t : t - split;
        const float tone = std::sin(kTau * f * t) + 0.3f * square(f * t, 0.25f);
        out[i] = 0.32f * tone * std::exp(-local * 14.0f);
    }
}

}  // namespace quorvik
