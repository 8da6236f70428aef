#pragma once

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class AudioClip;
class AudioSource;
class ClassInfo;
class SceneObject;

// The racer's sound player. Short clips alternate between two sources so that two of them can
// overlap; the coin hit plays on the controller's own source.
class SoundController : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::shared_ptr<AudioClip> Slider;
    std::shared_ptr<AudioClip> clickSound;
    std::shared_ptr<AudioClip> BIKECrashSound;
    std::shared_ptr<AudioClip> BrakeSound;
    std::shared_ptr<AudioClip> coinHitSound;
    std::shared_ptr<AudioClip> pickUpSound;
    static Handle<SoundController>& Static();
    std::vector<Handle<AudioSource>> audioSources;
    // The nitrous boost sound, switched on by the rider.
    Handle<AudioSource> boostAudioControl;
    Handle<SceneObject> BgSoundsObj;

    void onStarted() override;

    void PlayClickSound();
    void PlayPowerPickUp();
    void PlayBIKECrashSound();
    void playCoinHit();
    // Kept silent on purpose: braking and panel slides make no sound.
    void playBrakeSound() {}
    void PlaySlider() {}

  private:
    void playAlternating(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace quorvik
