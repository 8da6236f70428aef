/*
 * Plays effects only while the stored sound switch is on, reading it afresh on each call, so a
 * change applies from the next sound. A null source or clip is ignored.
 */
#include "profile/EffectSound.h"

#include "platform/audio/AudioSource.h"
#include "profile/GameData.h"

namespace quorvik {

namespace {

// The stored switch holds 1 for off, so a fresh install has sound on.
constexpr int kSwitchOff = 1;

}  // namespace

bool EffectSound::on() {
    return GameData::GetSound() != kSwitchOff;
}

void EffectSound::play(AudioSource* source) {
    if (source != nullptr && on()) {
        source->play();
    }
}

void EffectSound::playOnce(AudioSource* source, const std::shared_ptr<AudioClip>& clip,
                           float volume) {
    if (source != nullptr && clip != nullptr && on()) {
        source->playOnce(clip, volume);
    }
}

void EffectSound::enable(AudioSource* source) {
    if (source == nullptr) {
        return;
    }
    const bool startsOnEnable = source->playOnEnable;
    // The flag is masked just while the source is enabled: with sound off it comes on silently,
    // and the flag is then restored so that its own setting is not lost.
    source->playOnEnable = startsOnEnable && on();
    source->setEnabled(true);
    source->playOnEnable = startsOnEnable;
}

}  // namespace quorvik
