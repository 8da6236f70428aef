/*
 * Checks that the AudioManager of the first scene outlives scene loads and keeps its music object
 * switched as stored. Each case stores the switch, launches, loads the play scene and then loads
 * scene 0 again, following the first keeper through its own handle while AudioManager::instance
 * moves on to a later one.
 */
#include "drop/GameData.h"
#include "drop/PlaySceneFixture.h"
#include "drop/menu/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace quorvik::test {
namespace {

// The stored value is inverted: 0 means music on and 1 means off.
struct MusicCase {
    int storedMusic;
    bool musicOn;
};

class AudioKeeperTest : public PlaySceneFixture, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(AudioKeeperTest, KeeperOfTheFirstSceneSurvivesLoadsWithTheStoredMusicSwitch) {
    // Stored before launch, so that the first keeper already starts with it.
    GameData::SetMusic(GetParam().storedMusic);
    launch();
    const Handle<AudioManager> keeper = AudioManager::instance;
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->object().survivesLoads());
    EXPECT_EQ(keeper->BGM->activeSelf(), GetParam().musicOn);
    EXPECT_EQ(Log::contains("off"), !GetParam().musicOn);

    loadPlayScene();
    EXPECT_EQ(AudioManager::instance.get(), keeper.get());
    EXPECT_EQ(&object("AudioManager"), &keeper->object());
    EXPECT_EQ(keeper->BGM->activeSelf(), GetParam().musicOn);
    EXPECT_EQ(keeper->BGM->get<AudioSource>()->isPlaying(), GetParam().musicOn);

    // A later keeper takes the handle over; the earlier one stays with its own music.
    runtime->loadNow(0);
    ASSERT_TRUE(AudioManager::instance);
    EXPECT_NE(AudioManager::instance.get(), keeper.get());
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->BGM->activeSelf(), GetParam().musicOn);
}

INSTANTIATE_TEST_SUITE_P(StoredMusic, AudioKeeperTest,
                         ::testing::Values(MusicCase{0, true}, MusicCase{1, false}),
                         [](const auto& info) { return info.param.musicOn ? "On" : "Off"; });

}  // namespace
}  // namespace quorvik::test
