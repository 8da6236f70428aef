#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class Audio;

// Plays clips from its object. A clip counts as playing for its length of playback time (see
// Audio), a looping one until it is stopped; one-shot clips play beside it. A source sounds
// only while it runs: switching it or its object off stops it, and a play request while it is
// off is refused with a warning line.
class AudioSource : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // Starts the clip whenever the source is switched on (background music).
    bool playOnEnable = false;

    float volume() const { return volume_; }
    // Kept within 0..1.
    void setVolume(float volume);

    // Plays `clip` from the start, replacing what the source played with play().
    void play();
    // Plays `oneShot` once at `volume` times the source's volume, beside whatever plays.
    void playOnce(const std::shared_ptr<AudioClip>& oneShot, float volume = 1.0f);
    // Stops the clip and every one-shot.
    void stop();
    bool isPlaying() const;
    // Seconds into the clip started by play() (wrapped for a looping clip); 0 when stopped.
    float playbackPosition() const;

    void onEnabled() override;
    void onDisabled() override { stop(); }

  private:
    Audio* audio() const;
    double now() const;
    bool canPlay(const char* request) const;
    bool mainPlaying() const;

    float volume_ = 1.0f;
    std::shared_ptr<AudioClip> playing_;
    double startedAt_ = 0.0;
    std::vector<double> oneShotEnds_;
};

}  // namespace quorvik
