/*
 * Drives the audio service and the animator frame by frame through a test runtime and checks what
 * they report. A test sets up an AudioSource, calls play or playOnce and counts the frames until
 * it goes quiet, so lengths are measured in frames of 1/60 s. Where the requests to the device
 * matter, a recording device appends them to the journal the test compares; the order of entries
 * counts, and the journal is cleared between phases.
 */
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// Writes what the runtime asks of the device.
class RecordingAudioDevice : public AudioDevice {
  public:
    explicit RecordingAudioDevice(Journal& journal) : journal_(journal) {}
    void play(const AudioSource&, const AudioClip& clip, float, bool loop) override {
        journal_.push_back("play " + clip.name() + (loop ? " looping" : ""));
    }
    void playOnce(const AudioSource&, const AudioClip& clip, float volume) override {
        // std::to_string writes six decimals, so 0.5 becomes "0.500000" and the first four
        // characters give "0.50".
        journal_.push_back("once " + clip.name() + " at " + std::to_string(volume).substr(0, 4));
    }
    void stop(const AudioSource&) override { journal_.push_back("stop"); }
    void setVolume(const AudioSource&, float) override {}
    void setPaused(bool paused) override { journal_.push_back(paused ? "pause" : "resume"); }

  private:
    Journal& journal_;
};

class AudioModelTest : public RuntimeTest {
  protected:
    AudioModelTest() : audio(runtime->addService<Audio>()) {}

    AudioSource& source(const std::string& name) { return world().create(name).add<AudioSource>(); }
    // Frames run until the source goes quiet (at most `limit`).
    int framesUntilQuiet(const AudioSource& s, int limit = 1000) {
        int frames = 0;
        while (s.isPlaying() && frames < limit) {
            runtime->frame();
            ++frames;
        }
        return frames;
    }

    Audio& audio;
};

// 0.51 s: 30 frames of 1/60 s are still inside it and the 31st ends it, away from any
// rounding at the boundary.
const auto kCrash = AudioClip::make("crash", 0.51f);

TEST_F(AudioModelTest, ClipPlaysForItsLengthInUnscaledTime) {
    AudioSource& s = source("sound");
    s.clip = kCrash;
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_EQ(framesUntilQuiet(s), 31);

    // A time scale of 0 (a paused game) does not hold the sound.
    runtime->time().setTimeScale(0.0f);
    s.play();
    EXPECT_EQ(framesUntilQuiet(s), 31);
    runtime->time().setTimeScale(1.0f);

    // A looping clip plays on until it is stopped.
    s.loop = true;
    s.play();
    runtime->runFrames(100);
    EXPECT_TRUE(s.isPlaying());
    // 100 frames are 1.667 s; three full rounds of 0.51 s take 1.53 s, which leaves the position
    // at about 0.137 s.
    EXPECT_NEAR(s.playbackPosition(), 100 / 60.0f - 0.51f * 3, 1e-3f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioModelTest, GlobalPauseHoldsEveryClipWhereItWas) {
    AudioSource& s = source("sound");
    s.clip = kCrash;
    s.play();
    runtime->runFrames(10);
    audio.setPaused(true);
    runtime->runFrames(200);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.playbackPosition(), 10 / 60.0f, 1e-4f);
    audio.setPaused(false);
    // 10 of the 31 frames ran before the pause and the 200 paused ones count for nothing, so 21
    // are left.
    EXPECT_EQ(framesUntilQuiet(s), 21);
}

TEST_F(AudioModelTest, OneShotsPlayBesideTheClipAndSwitchingOffStopsAll) {
    audio.setDevice(std::make_unique<RecordingAudioDevice>(journal));
    AudioSource& music = source("music");
    music.clip = AudioClip::make("theme", 60.0f);
    music.loop = true;
    music.playOnEnable = true;
    music.setVolume(0.5f);
    // The source was created before playOnEnable was set, so no play precedes this stop, and
    // setVolume leaves no entry in the journal.
    music.object().setActive(false);
    EXPECT_EQ(journal, (Journal{"stop"}));

    journal.clear();
    music.object().setActive(true);
    music.playOnce(AudioClip::make("coin", 0.2f));
    audio.setPaused(true);
    // The repeated pause changes nothing and must not reach the device a second time.
    audio.setPaused(true);
    EXPECT_EQ(journal, (Journal{"play theme looping", "once coin at 0.50", "pause"}));
    EXPECT_TRUE(music.isPlaying());

    journal.clear();
    music.object().setActive(false);
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_EQ(journal, (Journal{"stop"}));
    EXPECT_TRUE(Log::contains("AudioSource on \"music\" is switched off: play ignored"));

    // A one-shot alone keeps the source playing for its own length.
    AudioSource& sfx = source("sfx");
    sfx.playOnce(kCrash);
    sfx.playOnce(AudioClip::make("blip", 0.1f));
    // The pause from above still holds; without lifting it the count would run to the limit. The
    // longer one-shot decides the length: 0.51 s gives 31 frames, and the 0.1 s one ends within
    // it.
    audio.setPaused(false);
    EXPECT_EQ(framesUntilQuiet(sfx), 31);
}

TEST_F(AudioModelTest, AnimatorKeepsWhatWasSetUntilTheAnimationTakesIt) {
    Animator& anim = world().create("model").add<Animator>();
    anim.setEnabled(false);
    anim.setBool("Ground", true);
    // The call by name is the first of two settings of the trigger, hence the count of 2 below.
    EXPECT_TRUE(Registry::call(anim, "SetTrigger", std::string("jump")));
    anim.setTrigger("jump");
    EXPECT_TRUE(anim.isTriggerSet("jump"));
    EXPECT_EQ(anim.triggerCount("jump"), 2);
    EXPECT_TRUE(anim.getBool("Ground"));
    EXPECT_FALSE(anim.getBool("Fly"));
    EXPECT_TRUE(anim.consumeTrigger("jump"));
    // One consume clears the trigger although it was set twice; the count is a running total that
    // consuming does not lower.
    EXPECT_FALSE(anim.consumeTrigger("jump"));
    EXPECT_FALSE(anim.isTriggerSet("jump"));
    EXPECT_EQ(anim.triggerCount("jump"), 2);
}

}  // namespace
}  // namespace quorvik::test
