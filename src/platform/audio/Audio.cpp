/*
 * Keeps a device installed at all times, so the other methods call it without a null check, and
 * carries the pause flag over to it.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/SilentAudioDevice.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

Audio::Audio(std::unique_ptr<AudioDevice> device) {
    setDevice(std::move(device));
}

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device != nullptr ? std::move(device) : std::make_unique<SilentAudioDevice>();
    // A device starts unpaused; a new one joins a pause in progress.
    if (paused_) {
        device_->setPaused(true);
    }
}

void Audio::setPaused(bool paused) {
    // The device hears only a change of state; a repeated request ends here.
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    device_->setPaused(paused);
}

void Audio::advance(Runtime& runtime, float /*frameTime*/) {
    // The device is updated during a pause too; only the clock holds.
    device_->update();
    if (!paused_) {
        playbackTime_ += runtime.time().unscaledFrameTime();
    }
}

}  // namespace quorvik
