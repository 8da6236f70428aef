#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "frontend/audio/MixerAudioDevice.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/TestRuntime.h"

namespace quorvik {
namespace {

using MixerAudioDeviceTest = test::RuntimeTest;

std::unique_ptr<MixerAudioDevice> openDummyMixer() {
    // The dummy driver mixes without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto device = MixerAudioDevice::open(&error);
    EXPECT_NE(device, nullptr) << error;
    return device;
}

// Frames go on until `done` (a long clip is made on a worker thread); false if it never is.
bool updateUntil(MixerAudioDevice& device, const std::function<bool()>& done) {
    for (int frame = 0; frame < 6000 && !done(); ++frame) {
        device.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// Channels belong to the source that started them: stopping one source silences its clip and
// its one-shots and nothing of another's, and a new play replaces the source's clip.
TEST_F(MixerAudioDeviceTest, StopsOnlyWhatASourceStarted) {
    auto device = openDummyMixer();
    ASSERT_NE(device, nullptr);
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

// A long clip (the music) is made off the frame: its play starts in the first update after it
// is made, held by a pause in progress, while short clips play at once meanwhile. A stop, or a new
// clip for the same source, cancels a waiting start.
TEST_F(MixerAudioDeviceTest, ALongClipStartsOnceMadeUnlessCancelled) {
    auto device = openDummyMixer();
    ASSERT_NE(device, nullptr);
    auto& music = world().create("music").add<AudioSource>();
    auto& stopped = world().create("stopped").add<AudioSource>();
    auto& replaced = world().create("replaced").add<AudioSource>();
    const AudioClip tune("music", 3.0f);
    const AudioClip engine("boost", 1.0f);

    device->play(music, tune, 1.0f, true);
    device->play(stopped, tune, 1.0f, true);
    device->play(replaced, tune, 1.0f, true);
    device->playOnce(music, engine, 1.0f);
    EXPECT_EQ(device->voicesOf(music), 1) << "a short clip does not wait for the long one";
    EXPECT_EQ(device->voicesOf(replaced), 0);
    device->stop(stopped);
    device->play(replaced, engine, 1.0f, true);
    device->setPaused(true);

    ASSERT_TRUE(updateUntil(*device, [&] { return device->voicesOf(music) == 2; }));
    EXPECT_EQ(device->voicesOf(stopped), 0);
    EXPECT_EQ(device->voicesOf(replaced), 1) << "only the clip played last";
    EXPECT_EQ(Mix_Paused(-1), 3) << "the music holds with the rest";
    device->setPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

// A long clip still being made when the device closes is waited for, not left running.
TEST_F(MixerAudioDeviceTest, ClosesWhileALongClipIsMade) {
    auto device = openDummyMixer();
    ASSERT_NE(device, nullptr);
    auto& music = world().create("music").add<AudioSource>();
    device->play(music, AudioClip("music", 30.0f), 1.0f, true);
    device.reset();
}

}  // namespace
}  // namespace quorvik
