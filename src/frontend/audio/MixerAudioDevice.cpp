/*
 * Plays clips on SDL_mixer channels and remembers in owners_ which source started each one. play()
 * and playOnce() get a chunk from chunkFor(); when it is still being made they leave an entry in
 * waiting_, and update(), which has to be called regularly, keeps the finished samples and starts
 * those entries. A source has at most one main voice, which play() replaces and setVolume()
 * adjusts, while its one-shots run beside it on other channels. Sources are told apart by address,
 * so one has to be stopped before it is destroyed.
 */
#include "frontend/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentCatalog.h"
#include "platform/core/Log.h"

namespace quorvik {

namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 gives 64. The clamp matters below zero too, where
// Mix_Volume would query the volume instead of setting it.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(std::string* error) {
    // SDL counts the starts of a subsystem, so each failure below undoes exactly what has
    // succeeded before it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = std::string("no audio output: ") + SDL_GetError();
        return nullptr;
    }
    // No changes allowed: SDL converts to the output, and our buffers are in exactly this form.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        *error = std::string("cannot open the mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The clips are made at the rate and channel count the mixer reports, since raw chunks are
    // played without conversion.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        *error = "the mixer did not open in 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // The mixer stamps a paused channel with the tick count and reads a stamp of 0 as not
    // paused, so a pause in SDL's first millisecond would be lost.
    while (SDL_GetTicks() == 0) {
        SDL_Delay(1);
    }
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(rate, channels));
}

MixerAudioDevice::MixerAudioDevice(int rate, int outputChannels)
    : rate_(rate),
      outputChannels_(outputChannels),
      clips_(rate, outputChannels),
      owners_(kChannels) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Playing stops before the chunks are freed, and the sample buffers outlive both, as sounds_
    // is destroyed after this body.
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds_) {
        Mix_FreeChunk(sound.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunkFor(const AudioClip& clip) {
    auto it = sounds_.find(clip.name());
    if (it != sounds_.end()) {
        return it->second.chunk;
    }
    if (clips_.isMaking(clip.name())) {
        return nullptr;
    }
    if (!ContentCatalog::shared().hasClip(clip.name())) {
        Log::warningf("No sound is made for clip \"{}\"; it plays a plain blip", clip.name());
    }
    std::optional<ClipBank::Samples> samples = clips_.make(clip.name(), clip.length());
    // For a long clip nullptr comes back with isMaking() now true, which is how callers tell a
    // wait from a failure.
    return samples ? keep(clip.name(), std::move(*samples)) : nullptr;
}

Mix_Chunk* MixerAudioDevice::keep(const std::string& name, std::vector<std::uint8_t> samples) {
    Sound sound;
    sound.samples = std::move(samples);
    sound.chunk =
        Mix_QuickLoad_RAW(sound.samples.data(), static_cast<Uint32>(sound.samples.size()));
    if (sound.chunk == nullptr) {
        Log::warningf("Clip \"{}\" cannot be played: {}", name, Mix_GetError());
        return nullptr;
    }
    // Moving the vector hands over its heap block, so the address the chunk was given stays valid
    // inside the map.
    return sounds_.emplace(name, std::move(sound)).first->second.chunk;
}

int MixerAudioDevice::haltMain(const AudioSource& source) {
    int channel = -1;
    for (int c = 0; c < kChannels; ++c) {
        const Owner& o = owners_[static_cast<std::size_t>(c)];
        // The owner entry outlives the sound, so a voice that has already ended still gives its
        // channel back for reuse.
        if (o.source == &source && o.main) {
            channel = c;
            Mix_HaltChannel(c);
        }
    }
    return channel;
}

int MixerAudioDevice::freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // All busy: the sound that has played longest makes room.
        channel = Mix_GroupOldest(-1);
        Mix_HaltChannel(channel);
    }
    return channel;
}

void MixerAudioDevice::start(int channel, const AudioSource& source, Mix_Chunk* chunk, float volume,
                             bool loop, bool main) {
    if (channel < 0 || channel >= kChannels) {
        return;
    }
    // The volume is set before the sound starts, so it never begins too loud.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::warningf("A sound did not start: {}", Mix_GetError());
        return;
    }
    // Overwriting the entry ends the previous owner's claim, so its later stop() cannot silence
    // this sound.
    owners_[static_cast<std::size_t>(channel)] = {&source, main};
}

void MixerAudioDevice::play(const AudioSource& source, const AudioClip& clip, float volume,
                            bool loop) {
    Mix_Chunk* chunk = chunkFor(clip);
    // Whatever the source waited to play gives way to this clip, as its voice does.
    std::erase_if(waiting_, [&](const Waiting& w) { return w.source == &source && w.main; });
    if (chunk == nullptr) {
        if (clips_.isMaking(clip.name())) {
            // The old voice falls silent at once instead of playing on until the new clip is
            // ready.
            haltMain(source);
            waiting_.push_back({&source, clip.name(), volume, loop, true});
        }
        return;
    }
    const int channel = haltMain(source);
    start(channel >= 0 ? channel : freeChannel(), source, chunk, volume, loop, true);
}

void MixerAudioDevice::playOnce(const AudioSource& source, const AudioClip& clip, float volume) {
    if (Mix_Chunk* chunk = chunkFor(clip)) {
        start(freeChannel(), source, chunk, volume, false, false);
    } else if (clips_.isMaking(clip.name())) {
        waiting_.push_back({&source, clip.name(), volume, false, false});
    }
}

void MixerAudioDevice::update() {
    for (auto& [name, samples] : clips_.collect()) {
        startWaiting(name, keep(name, std::move(samples)));
    }
}

void MixerAudioDevice::startWaiting(const std::string& clip, Mix_Chunk* chunk) {
    std::vector<Waiting> ready;
    // The entries are taken out even when the chunk is nullptr, so a clip that failed leaves
    // nothing waiting.
    std::erase_if(waiting_, [&](const Waiting& w) {
        if (w.clip == clip) {
            ready.push_back(w);
            return true;
        }
        return false;
    });
    if (chunk == nullptr) {
        return;
    }
    for (const Waiting& w : ready) {
        // Looked up for each entry as it starts, since an earlier start in this loop may have
        // taken over a channel.
        const int own = w.main ? haltMain(*w.source) : -1;
        const int channel = own >= 0 ? own : freeChannel();
        start(channel, *w.source, chunk, w.volume, w.loop, w.main);
        // Ready during the global pause, it holds with the rest until the pause is lifted.
        if (paused_ && channel >= 0) {
            Mix_Pause(channel);
        }
    }
}

void MixerAudioDevice::stop(const AudioSource& source) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.source == &source; });
    for (int c = 0; c < kChannels; ++c) {
        Owner& o = owners_[static_cast<std::size_t>(c)];
        if (o.source == &source) {
            Mix_HaltChannel(c);
            o = {};
        }
    }
}

void MixerAudioDevice::setVolume(const AudioSource& source, float volume) {
    for (Waiting& w : waiting_) {
        if (w.source == &source && w.main) {
            // A clip still being made starts at the latest volume set, not at the one play() was
            // given.
            w.volume = volume;
        }
    }
    for (int c = 0; c < kChannels; ++c) {
        const Owner& o = owners_[static_cast<std::size_t>(c)];
        if (o.source == &source && o.main) {
            Mix_Volume(c, mixerVolume(volume));
        }
    }
}

int MixerAudioDevice::voicesOf(const AudioSource& source) const {
    int voices = 0;
    for (int c = 0; c < kChannels; ++c) {
        // Entries stay after a sound has ended, so Mix_Playing decides; it counts paused channels
        // too.
        if (owners_[static_cast<std::size_t>(c)].source == &source && Mix_Playing(c) != 0) {
            ++voices;
        }
    }
    return voices;
}

void MixerAudioDevice::setPaused(bool paused) {
    // Remembered for startWaiting(), whose sounds start after this call and would otherwise be
    // heard during the pause.
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace quorvik
