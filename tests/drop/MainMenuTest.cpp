/*
 * Drives the drop game's main menu and its character chooser in a running scene, calling the
 * operations directly and reading the results from scene objects, GameData and the log. Most tests
 * share a fixture that loads the MainMenu scene and keeps a pointer to the menu. The last one
 * builds a menu on an empty object instead and calls its operations by name through the Registry,
 * to show that missing references are tolerated.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "drop/GameData.h"
#include "drop/PlaySceneFixture.h"
#include "drop/menu/AudioManager.h"
#include "drop/menu/MainMenu.h"
#include "drop/menu/playerselection.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"

namespace quorvik::test {
namespace {

class MainMenuTest : public PlaySceneFixture {
  protected:
    void SetUp() override {
        launch();
        runtime->scenes().load("MainMenu");
        frames(2);
        menu = MainMenu::instance().get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use menu
        // without checking it again.
        ASSERT_NE(menu, nullptr);
    }

    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, FogStepsCycleThroughTheFiveColoursFromTheSecond) {
    auto* settings = runtime->service<RenderSettings>();
    ASSERT_NE(settings, nullptr);
    ASSERT_GE(menu->endColor.size(), 5u);
    // Switched off first, so the check in the loop shows that a colour step turns fog on.
    settings->fogEnabled = false;
    // The first step lands on index 1, not 0. The fifth wraps from 4 to 0, and the sixth shows
    // that the cycle goes on.
    for (const int expected : {1, 2, 3, 4, 0, 1}) {
        menu->changeColor();
        EXPECT_EQ(settings->fogColor, menu->endColor[static_cast<std::size_t>(expected)]);
        EXPECT_TRUE(settings->fogEnabled);
    }
}

TEST_F(MainMenuTest, TubeTexturesScrollOneThousandthPerFrameWhateverItsLength) {
    Material& material = menu->circle_Tube->get<MeshRenderer>()->material();
    const float before = material.textureOffset(Material::kMainTexture).y;
    // Ten frames of 0.2 seconds make two seconds, yet the offset must fall by 10 x 0.001 = 0.01,
    // so the scroll counts frames and not time.
    setFrameSeconds(0.2);
    frames(10);
    EXPECT_NEAR(material.textureOffset(Material::kMainTexture).y, before - 0.01f, 1e-5f);
    EXPECT_NEAR(material.textureOffset("_GlowTex").y, before - 0.01f, 1e-5f);
    EXPECT_EQ(material.textureOffset("_GlowTex").x, 0.0f);
}

// Buying needs the price in bananas; exactly the price is enough.
struct PurchaseCase {
    int overPrice;  // bananas held beyond the price
    bool bought;
};

class PurchaseTest : public MainMenuTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTest, BuysTheStoredCharacterOrOpensThePopup) {
    const PurchaseCase c = GetParam();
    // Entry 1 is the price that applies, because the single right() below moves from character 0
    // to character 1.
    const int price = menu->playerPrices[1];
    GameData::SetBanana(price + c.overPrice);
    menu->right();
    menu->PurchasePalyer();
    EXPECT_EQ(GameData::GetPlayerLock(1), c.bought ? 1 : 0);
    // A purchase takes exactly the price: price + 1 bananas leave 1. With price - 1 nothing is
    // taken and the popup page opens.
    EXPECT_EQ(GameData::GetBanana(), c.bought ? c.overPrice : price + c.overPrice);
    EXPECT_EQ(menu->selectBtn->activeSelf(), c.bought);
    EXPECT_EQ(menu->lockBtn->activeSelf(), !c.bought);
    EXPECT_EQ(menu->players[1]->activeSelf(), c.bought);
    EXPECT_EQ(GameData::currentScene(), c.bought ? "Menu" : "NotEnoughPopUp");
}

INSTANTIATE_TEST_SUITE_P(Bananas, PurchaseTest,
                         ::testing::Values(PurchaseCase{-1, false}, PurchaseCase{0, true},
                                           PurchaseCase{1, true}));

TEST_F(MainMenuTest, StoredCharacterOutsideThePageIsSkippedWithAWarning) {
    // A store written by hand: nothing is read out of bounds and nothing is bought.
    GameData::SetCurrentPlayer(9);
    // An unchanged balance at the end shows that nothing was charged for character 9.
    GameData::SetBanana(10000);
    menu->LastSelectedPlayer();
    menu->PurchasePalyer();
    menu->OnclickBackFromPlayerSelection();
    EXPECT_EQ(GameData::GetBanana(), 10000);
    EXPECT_TRUE(Log::contains("MainMenu: no players entry for character 9"));
    EXPECT_TRUE(Log::contains("MainMenu: no playerPrices entry for character 9"));
}

// The switch for effects: every effect and the menu's button sound stay silent while it is off.
TEST_F(MainMenuTest, EffectsAndButtonSoundsHeedTheSoundSwitch) {
    AudioManager* audio = AudioManager::instance.get();
    ASSERT_NE(audio, nullptr);
    AudioSource& click = *audio->btnSound->get<AudioSource>();
    AudioSource& crash = *audio->crashSound->get<AudioSource>();
    menu->OnClicSoundOnOff();
    // As with music, a stored 1 means off.
    ASSERT_EQ(GameData::GetSound(), 1);
    menu->buttonSound();
    AudioManager::playEffect(audio->crashSound);
    EXPECT_FALSE(click.isPlaying());
    EXPECT_FALSE(crash.isPlaying());
    // Switching back on and repeating the same calls shows that the silence came from the switch
    // and not from sources that cannot play.
    menu->OnClicSoundOnOff();
    menu->buttonSound();
    AudioManager::playEffect(audio->crashSound);
    EXPECT_TRUE(click.isPlaying());
    EXPECT_TRUE(crash.isPlaying());
}

TEST_F(MainMenuTest, ChooserOfThreeModelsCyclesStoresAndPlaysWithTheFirst) {
    auto& chooser = component<playerselection>("playerselection");
    EXPECT_EQ(playerselection::instance().get(), &chooser);
    std::vector<int> seen;
    // Four steps over three models must wrap: 1, 2, 0, 1. The two steps left that follow go to 0
    // and then wrap to 2.
    for (int i = 0; i < 4; ++i) {
        chooser.right();
        seen.push_back(playerselection::GetPlayer());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    chooser.Left();
    chooser.Left();
    EXPECT_EQ(chooser.SelectPlayer, 2);
    EXPECT_TRUE(chooser.players[2]->activeSelf());
    EXPECT_FALSE(chooser.players[0]->activeSelf());
    chooser.Play();
    // The stored character reads 0 although the chooser stands on model 2.
    EXPECT_EQ(GameData::GetCurrentPlayer(), 0);
    frames(1);
    EXPECT_EQ(runtime->scenes().activeIndex(), 1);
}

// A menu on a bare object, none of its scene references set (a scene written by hand): each of
// its parts skips what is missing, so every operation, called by name as a button calls it,
// runs with no error line, and the delayed page changes it schedules run too.
using BareMenuTest = PlaySceneFixture;

TEST_F(BareMenuTest, EveryOperationRunsWithNothingSet) {
    launch();
    MainMenu& menu = runtime->world().create("BareMenu").add<MainMenu>();
    frames(1);
    ASSERT_EQ(MainMenu::instance().get(), &menu);
    // Drops the lines logged during launch and the first frame, so the error check covers only the
    // operations and what they set off.
    Log::clearMemory();
    // These leave the scene or the app.
    const std::vector<std::string> leaving = {"OnClickPlay", "OnClickPlay1", "YesCloseGame"};
    // Walks the registered operations instead of a fixed list, so a newly registered one is tested
    // too, unless it is named as leaving.
    for (const OperationInfo& op : Registry::shared().find("MainMenu")->operations()) {
        if (std::find(leaving.begin(), leaving.end(), op.name) == leaving.end()) {
            EXPECT_TRUE(Registry::call(menu, op.name, op.arg == ArgKind::Int ? Value(1) : Value()))
                << op.name;
        }
    }
    // The log is read only after these 300 frames, so errors from delayed calls count as well.
    frames(5 * 60);
    for (const LogLine& line : Log::lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
    // Shows that the missing entries were really reached and reported, at a level below error, as
    // the loop above has checked.
    EXPECT_TRUE(Log::contains("MainMenu: no players entry for character 0"));
}

}  // namespace
}  // namespace quorvik::test
