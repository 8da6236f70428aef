#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/audio/MixerAudioDevice.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/TestRuntime.h"

namespace quorvik {
namespace {

using MixerAudioDeviceTest = test::RuntimeTest;

// Channels belong to the source that started them: stopping one source silences its clip and
// its one-shots and nothing of another's, and a new play replaces the source's clip.
TEST_F(MixerAudioDeviceTest, StopsOnlyWhatASourceStarted) {
    // The dummy driver mixes without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto device = MixerAudioDevice::open(&error);
    ASSERT_NE(device, nullptr) << error;
    auto& music = world().create("music").add<AudioSource>();
    auto& effects = world().create("effects").add<AudioSource>();
    const AudioClip tune("music", 1.0f);
    const AudioClip click("click", 0.5f);

    device->play(music, tune, 1.0f, true);
    device->playOnce(music, click, 0.5f);
    device->playOnce(effects, click, 1.0f);
    EXPECT_EQ(device->voicesOf(music), 2);
    EXPECT_EQ(device->voicesOf(effects), 1);

    device->play(music, tune, 1.0f, true);
    EXPECT_EQ(device->voicesOf(music), 2) << "a new play replaces the clip, not the one-shot";

    device->setPaused(true);
    device->stop(music);
    EXPECT_EQ(device->voicesOf(music), 0);
    EXPECT_EQ(device->voicesOf(effects), 1);
    device->setPaused(false);
}

}  // namespace
}  // namespace quorvik
