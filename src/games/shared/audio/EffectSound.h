#pragma once

#include <memory>

namespace quorvik {

class AudioClip;
class AudioSource;

// The one way both games sound an effect: through its source, and only while the player has
// sound on (the stored "sound" switch of the drop game's options, which the racer shares).
// Music is not an effect: it follows its own switch.
class EffectSound {
  public:
    // Whether the player has sound on.
    static bool on();
    // Plays the source's own clip from the start.
    static void play(AudioSource* source);
    // Plays `clip` once on the source at `volume`, beside whatever it plays.
    static void playOnce(AudioSource* source, const std::shared_ptr<AudioClip>& clip,
                         float volume = 1.0f);
    // Switches on a source that starts its (looping) clip when switched on; with sound off it
    // is switched on all the same and stays quiet.
    static void enable(AudioSource* source);
};

}  // namespace quorvik
