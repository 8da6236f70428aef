#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

namespace quorvik {

// What the synthesised clips are made of: note frequencies, simple waves, a repeatable noise
// and two short sounds more than one clip uses. Samples are mono, in -1..1.
class ClipShapes {
  public:
    static constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

    // A small repeatable noise source, independent of the game's random draws.
    class Noise {
      public:
        float next();

      private:
        std::uint32_t state_ = 22222u;
    };

    // The frequency of a MIDI note number; looked up, since a tune asks for several a sample.
    static float midi(float note);
    static float triangle(float phase);
    static float square(float phase, float duty = 0.5f);
    // A few milliseconds' fade in and out, so that a clip never starts or stops on a click.
    static void fadeEnds(std::vector<float>& out, int rate);

    // A soft decaying beep.
    static void blip(std::vector<float>& out, int rate, float frequency);
    // Two quick notes, a chime for something collected.
    static void chime(std::vector<float>& out, int rate, float first, float second);
};

}  // namespace quorvik
