#pragma once

namespace quorvik {

class AudioClip;
class AudioSource;

// What makes the sound: the front end's mixer, or nothing when headless. The runtime keeps
// the playing state itself; the device only follows these calls. A source is known by its
// address until stop() is called for it (also when it is destroyed).
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts `clip` on the source's own voice from the beginning, replacing what it played.
    virtual void play(const AudioSource& source, const AudioClip& clip, float volume,
                      bool loop) = 0;
    // Plays `clip` once beside whatever the source plays.
    virtual void playOnce(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    // Silences everything the source plays.
    virtual void stop(const AudioSource& source) = 0;
    virtual void setVolume(const AudioSource& source, float volume) = 0;
    // The global pause: every voice holds where it is until it is lifted.
    virtual void setPaused(bool paused) = 0;
    // Once a frame: a device that makes sounds off the frame starts those that became ready.
    virtual void update() {}
};

}  // namespace quorvik
