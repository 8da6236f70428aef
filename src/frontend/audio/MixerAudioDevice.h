#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/audio/ClipBank.h"
#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace quorvik {

// Sound through SDL_mixer. Each clip is synthesized from its name the first time it plays and
// kept; each audio source plays its clip on a channel of its own and its one-shots on further
// free channels, so stopping a source silences exactly what it started. A long clip (the music)
// is made off the frame (ClipBank): what is asked of it meanwhile waits, and starts in the
// first update after it is ready, unless the source was stopped or played something else.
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
    void update() override;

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
    // A start asked for while its clip was being made.
    struct Waiting {
        const AudioSource* source = nullptr;
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        bool main = false;
    };

    MixerAudioDevice(int rate, int outputChannels);
    // The clip's sound; nullptr while it is being made, or when it cannot be played.
    Mix_Chunk* chunkFor(const AudioClip& clip);
    Mix_Chunk* keep(const std::string& name, std::vector<std::uint8_t> samples);
    // Halts the source's own voice; its channel, or -1 when it had none.
    int haltMain(const AudioSource& source);
    // Starts what waited for `clip`, now that its sound is made (or drops it, without a sound).
    void startWaiting(const std::string& clip, Mix_Chunk* chunk);
    int freeChannel();
    void start(int channel, const AudioSource& source, Mix_Chunk* chunk, float volume, bool loop,
               bool main);

    int rate_;
    int outputChannels_;
    ClipBank clips_;
    std::map<std::string, Sound> sounds_;
    std::vector<Owner> owners_;
    std::vector<Waiting> waiting_;
    bool paused_ = false;
};

}  // namespace quorvik
