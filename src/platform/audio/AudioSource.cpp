/*
 * Works out what is playing from start and end times on one clock rather than by asking the
 * device. play() records the clip and its start, playOnce() records an end time, and isPlaying()
 * and playbackPosition() compare these with now(). The device, reached through the audio service
 * when there is one, is only told what to do, so the state works without it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void AudioSource::describe(ClassInfo& c) {
    c.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .field("volume", &AudioSource::volume_)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("isPlaying", &AudioSource::isPlaying);
}

Audio* AudioSource::audio() const {
    return runtime().service<Audio>();
}

double AudioSource::now() const {
    // Without the audio service nothing pauses, and unscaled time serves as the clock.
    const Audio* a = audio();
    return a != nullptr ? a->playbackTime() : runtime().time().unscaledSinceStart();
}

void AudioSource::setVolume(float volume) {
    // NaN is replaced first because std::clamp would let it through.
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    // One-shots count here too, so a change reaches the device even when no main clip plays.
    if (Audio* a = audio(); a != nullptr && isPlaying()) {
        a->device().setVolume(*this, volume_);
    }
}

bool AudioSource::canPlay(const char* request) const {
    if (!isActiveAndEnabled()) {
        Log::warningf("AudioSource on \"{}\" is switched off: {} ignored", object().name(),
                      request);
        return false;
    }
    return true;
}

void AudioSource::play() {
    if (!canPlay("play")) {
        return;
    }
    if (clip == nullptr) {
        Log::warningf("AudioSource on \"{}\" has no clip to play", object().name());
        return;
    }
    // Holds its own reference, so assigning another `clip` later does not change the length being
    // measured.
    playing_ = clip;
    startedAt_ = now();
    if (Audio* a = audio()) {
        a->device().play(*this, *clip, volume_, loop);
    }
}

void AudioSource::playOnce(const std::shared_ptr<AudioClip>& oneShot, float volume) {
    if (!canPlay("playOnce") || oneShot == nullptr) {
        return;
    }
    const double t = now();
    // Finished one-shots are dropped only here and in stop(). At time 10 with ends 9.5 and 12,
    // adding a 3-second clip leaves 12 and 13.
    std::erase_if(oneShotEnds_, [t](double end) { return end <= t; });
    oneShotEnds_.push_back(t + oneShot->length());
    if (Audio* a = audio()) {
        a->device().playOnce(*this, *oneShot, std::clamp(volume, 0.0f, 1.0f) * volume_);
    }
}

void AudioSource::stop() {
    playing_.reset();
    oneShotEnds_.clear();
    // Told even when nothing plays, so a device can always forget the source here.
    if (Audio* a = audio()) {
        a->device().stop(*this);
    }
}

bool AudioSource::mainPlaying() const {
    // A 2-second clip started at 10 still plays at 11.9 and has ended at 12; a looping one skips
    // the time test.
    return playing_ != nullptr && (loop || now() - startedAt_ < playing_->length());
}

bool AudioSource::isPlaying() const {
    if (mainPlaying()) {
        return true;
    }
    const double t = now();
    return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(),
                       [t](double end) { return end > t; });
}

float AudioSource::playbackPosition() const {
    if (!mainPlaying()) {
        return 0.0f;
    }
    const double elapsed = now() - startedAt_;
    const double length = playing_->length();
    // With a 2-second loop, 5 seconds elapsed gives position 1. The length test keeps fmod() from
    // dividing by zero, which would give NaN.
    return static_cast<float>(loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::onEnabled() {
    if (playOnEnable && clip != nullptr) {
        play();
    }
}

}  // namespace quorvik
