/*
 * Plays the racer's short effects. Clicks, pickups and crashes go through playAlternating, which
 * shares the first two entries of audioSources, while coin hits use the AudioSource on this
 * object. onStarted publishes this controller through the session, where Static finds it, and
 * switches off the background sound object in the loading and menu scenes.
 */
#include "racer/hud/SoundController.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "racer/RacerSession.h"
#include "shared/audio/EffectSound.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

void SoundController::describe(ClassInfo& c) {
    c.field("Slider", &SoundController::Slider)
        .field("clickSound", &SoundController::clickSound)
        .field("BIKECrashSound", &SoundController::BIKECrashSound)
        .field("BrakeSound", &SoundController::BrakeSound)
        .field("coinHitSound", &SoundController::coinHitSound)
        .field("pickUpSound", &SoundController::pickUpSound)
        .staticField("Static", &SoundController::Static)
        .field("audioSources", &SoundController::audioSources)
        .field("boostAudioControl", &SoundController::boostAudioControl)
        .field("BgSoundsObj", &SoundController::BgSoundsObj)
        .op("PlayClickSound", &SoundController::PlayClickSound)
        .op("PlayPowerPickUp", &SoundController::PlayPowerPickUp)
        .op("PlayBIKECrashSound", &SoundController::PlayBIKECrashSound)
        .op("playCoinHit", &SoundController::playCoinHit)
        .op("playBrakeSound", &SoundController::playBrakeSound)
        .op("PlaySlider", &SoundController::PlaySlider);
}

void SoundController::onStarted() {
    Static() = this;
    // The menus keep their own background; the levels' street noise is for races only.
    SceneObject* background = BgSoundsObj.get();
    // In other scenes the object is left as it was.
    if (background != nullptr && (GameScenes::isActive(scenes(), GameScenes::kFirstLoading) ||
                                  GameScenes::isActive(scenes(), GameScenes::kRacerMenu))) {
        background->setActive(false);
    }
}

void SoundController::playAlternating(const std::shared_ptr<AudioClip>& clip) {
    // Both entries are read below, so a shorter list makes these sounds silent instead of reading
    // past its end.
    if (audioSources.size() < 2) {
        return;
    }
    AudioSource* first = audioSources[0].get();
    // Source 0 is used when it is idle, source 1 when source 0 is busy or gone. Source 1 is not
    // checked, so a third clip started while both play also goes to it.
    AudioSource* target = first != nullptr && !first->isPlaying() ? first : audioSources[1].get();
    EffectSound::playOnce(target, clip, 1.0f);
}

void SoundController::PlayClickSound() {
    playAlternating(clickSound);
}

void SoundController::PlayPowerPickUp() {
    playAlternating(pickUpSound);
}

void SoundController::PlayBIKECrashSound() {
    playAlternating(BIKECrashSound);
}

void SoundController::playCoinHit() {
    EffectSound::playOnce(object().get<AudioSource>(), coinHitSound);
}

Handle<SoundController>& SoundController::Static() {
    return RacerSession::current().sounds;
}

}  // namespace quorvik
