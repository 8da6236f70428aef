#include "platform/audio/AudioClip.h"

namespace quorvik {

AudioClip::AudioClip(std::string name, float length)
    : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::make(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
}

}  // namespace quorvik
