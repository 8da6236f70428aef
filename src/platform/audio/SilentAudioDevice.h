#pragma once

#include "platform/audio/AudioDevice.h"

namespace quorvik {

// The headless device: it hears every call and makes no sound.
class SilentAudioDevice : public AudioDevice {
  public:
    void play(const AudioSource&, const AudioClip&, float, bool) override {}
    void playOnce(const AudioSource&, const AudioClip&, float) override {}
    void stop(const AudioSource&) override {}
    void setVolume(const AudioSource&, float) override {}
    void setPaused(bool) override {}
};

}  // namespace quorvik
