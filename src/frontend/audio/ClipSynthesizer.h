#pragma once

#include <string_view>
#include <vector>

namespace quorvik {

// Makes the sound of a clip from its name, so no sound file is needed: mono samples in -1..1
// at `sampleRate`, `seconds` long. The known names are "music" (a tune that loops seamlessly
// over its length), "click", "banana", "coin", "pickup", "power", "move", "crash", "boost"
// (an engine loop), "ring" (a ring passed) and "power_loop" (power mode's hum, a seamless
// loop); any other name gets a soft blip.
class ClipSynthesizer {
  public:
    static bool knows(std::string_view name);
    static std::vector<float> synthesize(std::string_view name, float seconds, int sampleRate);

  private:
    static void music(std::vector<float>& out, int rate);
    static void chime(std::vector<float>& out, int rate, float first, float second);
    static void arpeggio(std::vector<float>& out, int rate);
    static void sweep(std::vector<float>& out, int rate);
    static void whoosh(std::vector<float>& out, int rate);
    static void crash(std::vector<float>& out, int rate);
    static void engine(std::vector<float>& out, int rate);
    static void bell(std::vector<float>& out, int rate);
    static void hum(std::vector<float>& out, int rate);
    static void blip(std::vector<float>& out, int rate, float frequency);
};

}  // namespace quorvik
