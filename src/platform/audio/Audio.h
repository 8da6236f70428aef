#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

// The audio of the app: the device and the global pause. It keeps the playback clock that
// every source measures its clips against: unscaled frame time, so a time scale of 0 does
// not hold the sound, while the global pause does (the clock stops and every clip resumes
// where it was when the pause is lifted).
class Audio : public RuntimeService {
  public:
    // Silent when no device is given.
    explicit Audio(std::unique_ptr<AudioDevice> device = nullptr);

    AudioDevice& device() { return *device_; }
    void setDevice(std::unique_ptr<AudioDevice> device);

    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    // Seconds of playback since the start, not counting paused time.
    double playbackTime() const { return playbackTime_; }

    void advance(Runtime& runtime, float frameTime) override;

  private:
    std::unique_ptr<AudioDevice> device_;
    double playbackTime_ = 0.0;
    bool paused_ = false;
};

}  // namespace quorvik
