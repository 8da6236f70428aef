/*
 * Computes each clip sample by sample from the time i / rate. The caller sizes the buffer
 * beforehand, and that size sets the clip's duration; the rate must be above zero. Steady notes
 * take their phase directly from frequency times time, while the gliding sweep has to add its
 * phase up. The one-shot sounds shape their own fade, and the hum fits its frequencies to the
 * clip's length instead.
 */
#include "drop/content/DropClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/content/ClipShapes.h"

namespace quorvik {

void DropClips::music(std::vector<float>& out, int rate) {
    // 120 beats a minute in C major: I-V-vi-IV, a bar each, over a bass on every beat, a soft
    // pad and a pentatonic melody in eighths that changes every four bars.
    static constexpr std::array<std::array<float, 3>, 4> kChords = {
        {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}};
    static constexpr std::array<float, 10> kScale = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    static constexpr std::array<int, 16> kContour = {0, 2, 4, 2, 5, 4, 2, 1,
                                                     3, 4, 6, 4, 2, 1, 0, 1};
    constexpr float kBeat = 0.5f;
    constexpr float kBar = 4.0f * kBeat;
    constexpr float kEighth = kBeat * 0.5f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const auto bar = static_cast<std::size_t>(t / kBar);
        const auto& chord = kChords[bar % kChords.size()];
        const float inBeat = std::fmod(t, kBeat);
        // The root sounds an octave below the chord. It decays to about 0.08 by the end of the
        // beat, and the 5 ms ramp starts the next beat from zero; without it the jump back to full
        // level would click.
        const float bass = ClipShapes::triangle(ClipShapes::midi(chord[0] - 12.0f) * t) *
                           std::exp(-inBeat * 5.0f) * std::min(1.0f, inBeat * 200.0f);
        float pad = 0.0f;
        for (float note : chord) {
            pad += std::sin(ClipShapes::kTau * ClipShapes::midi(note) * t);
        }
        const auto eighth = static_cast<std::size_t>(t / kEighth);
        const float inEighth = std::fmod(t, kEighth);
        // A phrase is 32 eighths, or four bars, so the whole pattern repeats after four phrases:
        // 16 bars, 32 seconds.
        const std::size_t phrase = (eighth / 32) % 4;
        // Each phrase starts two degrees higher and odd bars sit one higher still. At 26.5 s the
        // eighth is 106, the contour gives 6, the phrase is 3 and the bar is odd: 6 + 6 + 1 = 13
        // wraps to degree 3, note 79. Without the wrap the index would run past the scale.
        const std::size_t degree =
            (kContour[eighth % kContour.size()] + phrase * 2 + bar % 2) % kScale.size();
        // The last eighth of each bar is silent.
        const bool rest = (eighth % 8) == 7;
        const float lead =
            rest ? 0.0f
                 : (0.7f * ClipShapes::triangle(ClipShapes::midi(kScale[degree]) * t) +
                    0.3f * ClipShapes::square(ClipShapes::midi(kScale[degree]) * t, 0.25f)) *
                       std::exp(-inEighth * 9.0f) * std::min(1.0f, inEighth * 200.0f);
        // With each wave within -1..1, the sum peaks at 0.28 + 3 * 0.045 + 0.16 = 0.575, well
        // clear of clipping.
        out[i] = 0.28f * bass + 0.045f * pad + 0.16f * lead;
    }
}

void DropClips::sweep(std::vector<float>& out, int rate) {
    // Rising with a fast vibrato: the power-up.
    float phase = 0.0f;
    const float length = static_cast<float>(out.size()) / static_cast<float>(rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Climbs two octaves over the clip, from 300 Hz through 600 at the middle to 1200,
        // wavering by 4 percent 18 times a second.
        const float f = 300.0f * std::pow(4.0f, t / length) *
                        (1.0f + 0.04f * std::sin(ClipShapes::kTau * 18.0f * t));
        // The phase counts cycles, not radians. Multiplying the changing frequency by the time
        // instead would bend the pitch away from f.
        phase += f / static_cast<float>(rate);
        const float envelope = std::min(1.0f, t * 40.0f) * (1.0f - t / length);
        out[i] = 0.35f * envelope *
                 (0.7f * ClipShapes::triangle(phase) + 0.3f * ClipShapes::square(phase, 0.5f));
    }
}

void DropClips::whoosh(std::vector<float>& out, int rate) {
    ClipShapes::Noise noise;
    float low = 0.0f;
    const float length = static_cast<float>(out.size()) / static_cast<float>(rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float cutoff = 0.05f + 0.25f * std::sin(std::numbers::pi_v<float> * t / length);
        // A one-pole low-pass over the noise. The factor goes from 0.05 up to 0.3 at the middle
        // and back, so the sound brightens and dulls again as its loudness swells and fades.
        low += cutoff * (noise.next() - low);
        out[i] = 0.6f * low * std::sin(std::numbers::pi_v<float> * t / length);
    }
}

void DropClips::bell(std::vector<float>& out, int rate) {
    // A short bright ping with an inharmonic partial, so that it cuts through the music
    // without sounding like the banana's chime.
    const float f = ClipShapes::midi(84);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float tone =
            std::sin(ClipShapes::kTau * f * t) +
            0.45f * std::sin(ClipShapes::kTau * f * 2.76f * t) * std::exp(-t * 30.0f);
        // The partial carries both decays: after 0.1 s the fundamental is at about 0.2 of its
        // level and the partial at about 0.01.
        out[i] = 0.3f * tone * std::exp(-t * 16.0f) * std::min(1.0f, t * 400.0f);
    }
}

void DropClips::hum(std::vector<float>& out, int rate) {
    // A bright pulsing chord under power mode; whole cycles of every partial over the clip, so
    // that it loops without a seam.
    const float length = static_cast<float>(out.size()) / static_cast<float>(rate);
    // Rounds to the nearest frequency with whole cycles in the clip: over 1.3 s, 8 Hz makes 10.4
    // cycles, so it becomes 10 / 1.3, about 7.7 Hz. The minimum of one cycle keeps a very short
    // clip from rounding a frequency to zero.
    const auto whole = [length](float frequency) {
        return std::max(1.0f, std::round(frequency * length)) / length;
    };
    const float root = whole(220.0f);
    const float fifth = whole(330.0f);
    const float octave = whole(440.0f);
    const float pulse = whole(8.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float chord = 0.5f * ClipShapes::triangle(root * t) +
                            0.3f * std::sin(ClipShapes::kTau * fifth * t) +
                            0.2f * std::sin(ClipShapes::kTau * octave * t);
        const float lfo = 0.6f + 0.4f * std::sin(ClipShapes::kTau * pulse * t);
        out[i] = 0.16f * lfo * chord;
    }
}

}  // namespace quorvik
