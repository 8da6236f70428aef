/*
 * Computes the game's sounds from formulas instead of loading them. synthesize() sizes one buffer
 * of mono samples, picks a generator by clip name and lets it fill the buffer in place; one-shot
 * clips then get their ends faded, while loops are returned as they are. The generators share the
 * small oscillators, note table and noise source below, and work out time from the sample index
 * and rate. Several stretch their shape to the buffer's length, so a clip's duration changes its
 * sound as well as its size.
 */
#include "frontend/audio/ClipSynthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quorvik {

namespace {

// One turn in radians, for std::sin; triangle() and square() take their phase in whole cycles
// instead.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Clips end with a short fade so that they never stop on a click.
constexpr float kFadeSeconds = 0.004f;

// The frequency of a MIDI note number; looked up, since the tune asks for several per sample.
float midi(float note) {
    // Built once, on the first call. Note 69 is 440 Hz and 12 notes double it, so 81 is 880 Hz.
    static const std::array<float, 128> kTable = [] {
        std::array<float, 128> t{};
        for (std::size_t n = 0; n < t.size(); ++n) {
            t[n] = 440.0f * std::pow(2.0f, (static_cast<float>(n) - 69.0f) / 12.0f);
        }
        return t;
    }();
    // The clamp keeps the index inside the table; a fractional note is cut down to the whole one
    // below.
    return kTable[static_cast<std::size_t>(std::clamp(note, 0.0f, 127.0f))];
}

// A small repeatable noise source, independent of the game's random draws.
class Noise {
  public:
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, giving values from -1 up to just under 1. The state
        // wraps at 32 bits by design of the generator.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

  private:
    // A fixed start, so each new Noise repeats the same sequence and a clip comes out the same
    // each time.
    std::uint32_t state_ = 22222u;
};

float triangle(float phase) {
    const float t = phase - std::floor(phase);
    // Starts at its peak: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
    return 4.0f * std::abs(t - 0.5f) - 1.0f;
}

float square(float phase, float duty = 0.5f) {
    // The duty is the share of the cycle spent at +1; at 0.25 the wave is high for a quarter and
    // low for the rest.
    return phase - std::floor(phase) < duty ? 1.0f : -1.0f;
}

void fadeEnds(std::vector<float>& out, int rate) {
    const std::size_t fade =
        std::min(out.size() / 2, static_cast<std::size_t>(kFadeSeconds * rate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
}

}  // namespace

bool ClipSynthesizer::knows(std::string_view name) {
    // These names match the branches in synthesize(); a new clip needs both, since a name without
    // a branch there becomes the plain 660 Hz blip.
    static constexpr std::array<std::string_view, 11> kNames = {
        "music", "click", "banana", "coin", "pickup",    "power",
        "move",  "crash", "boost",  "ring", "power_loop"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::vector<float> ClipSynthesizer::synthesize(std::string_view name, float seconds,
                                               int sampleRate) {
    // Half a second at 44100 Hz is 22050 samples. A negative length counts as zero, and the buffer
    // still gets one sample, so the generators never divide by a zero length.
    const auto frames =
        static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
    std::vector<float> out(std::max<std::size_t>(frames, 1), 0.0f);
    if (name == "music") {
        music(out, sampleRate);
        // A loop: no fade, the tune's last bar leads back into its first.
        return out;
    }
    // The engine and the hum fit whole cycles into the clip, so a fade would put a dip at each
    // repeat.
    if (name == "boost") {
        engine(out, sampleRate);
        return out;
    }
    if (name == "power_loop") {
        hum(out, sampleRate);
        return out;
    }
    if (name == "click") {
        blip(out, sampleRate, 1500.0f);
    } else if (name == "banana") {
        // The two notes are seven semitones apart, a fifth; the coin plays the same interval five
        // semitones higher.
        chime(out, sampleRate, midi(88), midi(95));
    } else if (name == "coin") {
        chime(out, sampleRate, midi(93), midi(100));
    } else if (name == "pickup") {
        arpeggio(out, sampleRate);
    } else if (name == "power") {
        sweep(out, sampleRate);
    } else if (name == "move") {
        whoosh(out, sampleRate);
    } else if (name == "crash") {
        crash(out, sampleRate);
    } else if (name == "ring") {
        bell(out, sampleRate);
    } else {
        blip(out, sampleRate, 660.0f);
    }
    fadeEnds(out, sampleRate);
    return out;
}

void ClipSynthesizer::blip(std::vector<float>& out, int rate, float frequency) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The decay leaves about a tenth of the level after 50 ms, so a longer clip is mostly
        // silence.
        out[i] = 0.5f * std::sin(kTau * frequency * t) * std::exp(-t * 45.0f);
    }
}

void ClipSynthesizer::chime(std::vector<float>& out, int rate, float first, float second) {
    const float split = 0.07f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float f = t < split ? first : second;
        // Time restarts at the split, so the second note is struck at full level after the first
        // has fallen to about 0.38. A clip shorter than the split has just the first note.
        const float local = t < split ? t : t - split;
        const float tone = std::sin(kTau * f * t) + 0.3f * square(f * t, 0.25f);
        out[i] = 0.32f * tone * std::exp(-local * 14.0f);
    }
}

void ClipSynthesizer::arpeggio(std::vector<float>& out, int rate) {
    static constexpr std::array<float, 3> kNotes = {76, 81, 88};
    // The notes share the clip equally: 0.3 s gives 0.1 s to each.
    const float step = static_cast<float>(out.size()) / static_cast<float>(rate) / kNotes.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Rounding in t / step could reach 3 at the very end; the limit keeps the index on the
        // last note.
        const auto n = std::min<std::size_t>(static_cast<std::size_t>(t / step), kNotes.size() - 1);
        const float local = t - step * static_cast<float>(n);
        out[i] = 0.3f * square(midi(kNotes[n]) * t, 0.3f) * std::exp(-local * 12.0f);
    }
}

void ClipSynthesizer::sweep(std::vector<float>& out, int rate) {
    // Rising with a fast vibrato: the power-up.
    float phase = 0.0f;
    const float length = static_cast<float>(out.size()) / static_cast<float>(rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float f =
            300.0f * std::pow(4.0f, t / length) * (1.0f + 0.04f * std::sin(kTau * 18.0f * t));
        // The phase is summed sample by sample because the frequency keeps changing; multiplying
        // it by t would make the pitch jump. It climbs two octaves, from 300 to 1200 Hz, with 4%
        // of vibrato either way.
        phase += f / static_cast<float>(rate);
        // Full level is reached after 25 ms at the earliest, under a straight fall to zero at the
        // clip's end.
        const float envelope = std::min(1.0f, t * 40.0f) * (1.0f - t / length);
        out[i] = 0.35f * envelope * (0.7f * triangle(phase) + 0.3f * square(phase, 0.5f));
    }
}

void ClipSynthesizer::whoosh(std::vector<float>& out, int rate) {
    Noise noise;
    float low = 0.0f;
    const float length = static_cast<float>(out.size()) / static_cast<float>(rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The filter opens from 0.05 to 0.3 at the middle and closes again, while the same half
        // sine shapes the volume, so the noise is brightest when loudest.
        const float cutoff = 0.05f + 0.25f * std::sin(std::numbers::pi_v<float> * t / length);
        // A one-pole low-pass: the output moves part of the way to the new noise value. The factor
        // is per sample, so the tone also depends on the sample rate.
        low += cutoff * (noise.next() - low);
        out[i] = 0.6f * low * std::sin(std::numbers::pi_v<float> * t / length);
    }
}

void ClipSynthesizer::crash(std::vector<float>& out, int rate) {
    Noise noise;
    float low = 0.0f;
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        low += 0.2f * (noise.next() - low);
        // The thump drops from 180 Hz towards 40 Hz, with its phase summed for the changing pitch.
        // The noise over it dies away faster.
        phase += (140.0f * std::exp(-t * 6.0f) + 40.0f) / static_cast<float>(rate);
        const float thump = std::sin(kTau * phase) * std::exp(-t * 7.0f);
        out[i] = 0.55f * (0.6f * low * std::exp(-t * 9.0f) + 0.7f * thump);
    }
}

void ClipSynthesizer::bell(std::vector<float>& out, int rate) {
    // A short bright ping with an inharmonic partial, so that it cuts through the music
    // without sounding like the banana's chime.
    const float f = midi(84);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float tone =
            std::sin(kTau * f * t) + 0.45f * std::sin(kTau * f * 2.76f * t) * std::exp(-t * 30.0f);
        // The attack takes 2.5 ms. The upper partial has its own faster decay on top of this one,
        // so the ping ends as a nearly pure tone.
        out[i] = 0.3f * tone * std::exp(-t * 16.0f) * std::min(1.0f, t * 400.0f);
    }
}

void ClipSynthesizer::hum(std::vector<float>& out, int rate) {
    // A bright pulsing chord under power mode; whole cycles of every partial over the clip, so
    // that it loops without a seam.
    const float length = static_cast<float>(out.size()) / static_cast<float>(rate);
    const auto whole = [length](float frequency) {
        // Rounds to the nearest whole number of cycles, at least one. Over 0.51 s, 220 Hz makes
        // 112.2 cycles, so it becomes 112 / 0.51, about 219.6 Hz.
        return std::max(1.0f, std::round(frequency * length)) / length;
    };
    const float root = whole(220.0f);
    const float fifth = whole(330.0f);
    const float octave = whole(440.0f);
    const float pulse = whole(8.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float chord = 0.5f * triangle(root * t) + 0.3f * std::sin(kTau * fifth * t) +
                            0.2f * std::sin(kTau * octave * t);
        // The volume pulses between 0.2 and 1, never quite to silence.
        const float lfo = 0.6f + 0.4f * std::sin(kTau * pulse * t);
        out[i] = 0.16f * lfo * chord;
    }
}

void ClipSynthesizer::engine(std::vector<float>& out, int rate) {
    // Whole cycles of every partial over the clip, so that it loops without a seam.
    const float length = static_cast<float>(out.size()) / static_cast<float>(rate);
    const float base = std::round(110.0f * length) / length;
    // A clip under a twelfth of a second rounds this to zero, which leaves the volume steady at
    // 0.75.
    const float wobble = std::round(6.0f * length) / length;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Subtracting the nearest whole cycle leaves -0.5 to 0.5, doubled to a sawtooth from -1 to
        // 1. The sine below runs at twice the base, so it closes the loop too.
        const float saw = 2.0f * (base * t - std::floor(base * t + 0.5f));
        const float lfo = 0.75f + 0.25f * std::sin(kTau * wobble * t);
        out[i] = 0.25f * lfo * (0.6f * saw + 0.4f * std::sin(kTau * 2.0f * base * t));
    }
}

void ClipSynthesizer::music(std::vector<float>& out, int rate) {
    // 120 beats a minute in C major: I-V-vi-IV, a bar each, over a bass on every beat, a soft
    // pad and a pentatonic melody in eighths that changes every four bars.
    static constexpr std::array<std::array<float, 3>, 4> kChords = {
        {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}};
    static constexpr std::array<float, 10> kScale = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    static constexpr std::array<int, 16> kContour = {0, 2, 4, 2, 5, 4, 2, 1,
                                                     3, 4, 6, 4, 2, 1, 0, 1};
    // In seconds: a beat is 0.5, a bar 2 and an eighth 0.25.
    constexpr float kBeat = 0.5f;
    constexpr float kBar = 4.0f * kBeat;
    constexpr float kEighth = kBeat * 0.5f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const auto bar = static_cast<std::size_t>(t / kBar);
        const auto& chord = kChords[bar % kChords.size()];
        const float inBeat = std::fmod(t, kBeat);
        // The chord's first note an octave down, struck anew on the beat; the 5 ms rise keeps the
        // strike from clicking.
        const float bass = triangle(midi(chord[0] - 12.0f) * t) * std::exp(-inBeat * 5.0f) *
                           std::min(1.0f, inBeat * 200.0f);
        float pad = 0.0f;
        for (float note : chord) {
            pad += std::sin(kTau * midi(note) * t);
        }
        const auto eighth = static_cast<std::size_t>(t / kEighth);
        const float inEighth = std::fmod(t, kEighth);
        // 32 eighths are four bars, or 8 s, so the note pattern repeats after four phrases, 32 s.
        const std::size_t phrase = (eighth / 32) % 4;
        // The contour spans two bars; the phrase lifts it two scale steps at a time and odd bars
        // one more. At 9.1 s the eighth is 36, the bar 4 and the phrase 1: 5 + 2 + 0 gives step 7,
        // note 88. Sums past the scale's end wrap to its low notes, as 13 does to 3.
        const std::size_t degree =
            (kContour[eighth % kContour.size()] + phrase * 2 + bar % 2) % kScale.size();
        // The last eighth of the bar is silent, which lets the melody breathe before the next one.
        const bool rest = (eighth % 8) == 7;
        const float lead = rest
                               ? 0.0f
                               : (0.7f * triangle(midi(kScale[degree]) * t) +
                                  0.3f * square(midi(kScale[degree]) * t, 0.25f)) *
                                     std::exp(-inEighth * 9.0f) * std::min(1.0f, inEighth * 200.0f);
        // The weights keep the mix within about 0.58 even when the parts peak together: 0.28 for
        // the bass, 0.135 for the three pad notes and 0.16 for the lead.
        out[i] = 0.28f * bass + 0.045f * pad + 0.16f * lead;
    }
}

}  // namespace quorvik
