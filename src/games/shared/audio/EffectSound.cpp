#include "shared/audio/EffectSound.h"

#include <string_view>

#include "platform/audio/AudioSource.h"
#include "shared/save/SavedValues.h"

namespace quorvik {

namespace {

// The drop game's options switch (GameData::SetSound writes it), read here without the drop
// game. It holds 1 for off, so a fresh install has sound on.
constexpr int kSwitchOff = 1;

}  // namespace

bool EffectSound::on() {
    return SavedValues::getInt(SavedValues::kSound) != kSwitchOff;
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
    source->playOnEnable = startsOnEnable && on();
    source->setEnabled(true);
    source->playOnEnable = startsOnEnable;
}

}  // namespace quorvik
