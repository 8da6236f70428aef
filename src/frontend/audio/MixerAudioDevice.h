#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace quorvik {

// Sound through SDL_mixer. Each clip is synthesized from its name the first time it plays and
// kept; each audio source plays its clip on a channel of its own and its one-shots on further
// free channels, so stopping a source silences exactly what it started.
class MixerAudioDevice : public AudioDevice {
  public:
    static constexpr int kChannels = 32;

    // The mixer on the system's audio output, or nullptr with the reason in `error`.
    static std::unique_ptr<MixerAudioDevice> open(std::string* error);
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    void play(const AudioSource& source, const AudioClip& clip, float volume, bool loop) override;
    void playOnce(const AudioSource& source, const AudioClip& clip, float volume) override;
    void stop(const AudioSource& source) override;
    void setVolume(const AudioSource& source, float volume) override;
    void setPaused(bool paused) override;

    // How many channels sound for `source` now (its clip and its one-shots, paused or not).
    int voicesOf(const AudioSource& source) const;

  private:
    struct Sound {
        // The mixer plays straight from this buffer (it does not copy it).
        std::vector<std::uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Owner {
        const AudioSource* source = nullptr;
        bool main = false;
    };

    MixerAudioDevice(int rate, int outputChannels);
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int freeChannel();
    void start(int channel, const AudioSource& source, Mix_Chunk* chunk, float volume, bool loop,
               bool main);

    int rate_;
    int outputChannels_;
    std::map<std::string, Sound> sounds_;
    std::vector<Owner> owners_;
};

}  // namespace quorvik
