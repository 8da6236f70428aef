/*
 * Checks what the player sees and hears during a race, and what the race leaves in the saved
 * values. Most tests store their settings first and then load a level, because the level takes up
 * the nitrous charge as it starts. They then call the components' own methods or raise the race's
 * events by hand, and run frames only where something needs time, such as the end menu or a
 * sliding panel.
 */
#include <string>
#include <vector>

#include "drop/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/TextLabel.h"
#include "racer/GamePlayController.h"
#include "racer/RaceFixture.h"
#include "racer/RacerData.h"
#include "racer/RacerText.h"
#include "racer/hud/BIKECamera.h"
#include "racer/hud/EndScoreDisplayer.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/hud/SoundController.h"
#include "racer/hud/UIControl.h"
#include "racer/hud/tweens.h"
#include "racer/playerBIKEControl.h"

namespace quorvik::test {
namespace {

class HudTest : public RaceFixture {};

TEST_F(HudTest, CountersShowThreeDigitsAndWholeMetresRoundedToEven) {
    struct Padded {
        long value;
        const char* text;
    };
    // Three digits is a minimum width: 15 is filled up to "015", while 1000 keeps its four digits.
    for (const Padded& p : {Padded{15, "015"}, Padded{1000, "1000"}, Padded{0, "000"}}) {
        EXPECT_EQ(RacerText::padded(p.value, 3), p.text);
    }
    loadLevel();
    GamePlayController& c = race();
    // With the controller switched off, the direct onFrame calls below are what moves its distance
    // on.
    c.setEnabled(false);
    struct Case {
        float pastStart;
        int metres;
    };
    // Ten units along z past the start count as one metre, and halves go to the even number: 5
    // units are 0.5 and give 0, 15 are 1.5 and give 2, 25 are 2.5 and give 2 again.
    for (const Case& m : {Case{5.0f, 0}, Case{15.0f, 2}, Case{25.0f, 2}, Case{120.0f, 12}}) {
        playerBIKEControl::thisPosition() = {0.0f, 0.0f, -1104.015f + m.pastStart};
        c.onFrame();
        EXPECT_EQ(GamePlayController::distanceTravelled(), m.metres) << m.pastStart;
    }
    // The rider has not moved since the last case, so both labels show its 12 metres, one with the
    // unit and one without.
    c.onFrame();
    EXPECT_EQ(c.distanceText.get()->text, "12 m");
    EXPECT_EQ(c.distext.get()->text, "12");
}

// Nothing pauses a race: an icon there would look like a control and do nothing when tapped.
TEST_F(HudTest, ThePauseHolderDrawsNoIcon) {
    loadLevel();
    ASSERT_FALSE(UIControl::Static().empty());
    SceneObject* pause = UIControl::Static()->pauseMenu.get();
    // The holder itself still has to be there; it is its label and image that must be absent.
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->getInChildren<TextLabel>(true).empty());
    EXPECT_TRUE(pause->getInChildren<Image>(true).empty());
}

TEST_F(HudTest, TheNitrousMeterShowsItsChargeRoundedToEvenInThreeDigits) {
    loadLevel();
    NitrousIndicator& meter = *NitrousIndicator::Static().get();
    // The charge must not burn while it is being shown, so that the number written is the number
    // displayed.
    meter.isNitrousOn = false;
    struct Case {
        float charge;
        const char* text;
    };
    // The 2.5 tells rounding to even from rounding up, since it gives 2, and the 120 shows that
    // the display does not stop at 100.
    for (const Case& c : {Case{0.4f, "000"}, Case{99.5f, "100"}, Case{100.0f, "100"},
                          Case{120.0f, "120"}, Case{2.5f, "002"}}) {
        NitrousIndicator::NitrousCount() = c.charge;
        meter.UpdateNitrousDisplay();
        EXPECT_EQ(meter.countDown.get()->text, c.text) << c.charge;
    }
}

// The stored charge has to be more than 1 for nitrous to start with the level. At 0 or 1 the speed
// factor stays at 1.
TEST_F(HudTest, ABoughtChargeOfOneOrLessNeverBurns) {
    for (int stored : {0, 1}) {
        RacerData::setInt(RacerData::kNitrousCount, stored);
        loadLevel();
        EXPECT_FALSE(NitrousIndicator::Static().get()->isNitrousOn) << stored;
        EXPECT_FLOAT_EQ(playerBIKEControl::isDoubleSpeed(), 1.0f);
    }
}

// The racer's effects follow the stored sound switch that the drop game's options set: the
// menus' click, the coin hit, the rider's diamond and the nitrous boost's loop.
TEST_F(HudTest, EffectsSoundOnlyWhileTheSoundSwitchIsOn) {
    for (const bool soundOn : {true, false}) {
        // The stored switch is inverted: 0 means sound on and 1 means off. An unset key reads as
        // 0, so a fresh install has sound.
        GameData::SetSound(soundOn ? 0 : 1);
        // A charge of 50 makes nitrous burn from the start of the level, which is what switches
        // the boost loop on.
        RacerData::setInt(RacerData::kNitrousCount, 50);
        loadLevel();
        SoundController& sounds = *SoundController::Static().get();
        sounds.PlayClickSound();
        EXPECT_EQ(sounds.audioSources[0]->isPlaying(), soundOn) << "click, sound " << soundOn;
        sounds.playCoinHit();
        EXPECT_EQ(sounds.object().get<AudioSource>()->isPlaying(), soundOn)
            << "coin hit, sound " << soundOn;
        SceneObject* coin = nullptr;
        for (const auto& o : runtime->world().objects()) {
            // A destroyed object can still be in the list for a while, so coins already marked for
            // destruction are passed over.
            if (o->name() == "Coin" && !o->isDestroyRequested()) {
                coin = o.get();
                break;
            }
        }
        ASSERT_NE(coin, nullptr);
        rider().onTriggerBegin(*coin->get<BoxCollider>());
        EXPECT_EQ(rider().myaudio->isPlaying(), soundOn) << "diamond, sound " << soundOn;
        frames(2);
        AudioSource& boost = *sounds.boostAudioControl.get();
        // Enabled and playing are separate states: the sound switch silences the loop but does not
        // keep its component from being enabled.
        EXPECT_TRUE(boost.enabled()) << "the boost is switched on either way";
        EXPECT_EQ(boost.isPlaying(), soundOn) << "boost, sound " << soundOn;
    }
}

TEST_F(HudTest, ARacesCoinsAreBankedOnceWhenItEnds) {
    RacerData::setInt(RacerData::kTotalCoins, 100);
    loadLevel();
    GamePlayController::collectedCoinsCounts() = 7;
    // A heavy vehicle raises the event twice.
    playerBIKEControl::gameEnded.raise();
    playerBIKEControl::gameEnded.raise();
    EXPECT_EQ(RacerData::getInt(RacerData::kTotalCoins), 107);
    // The end menu comes up, and the display is switched off and on again.
    seconds(2.5);
    SceneObject& menu = runtime->world().findComponent<EndScoreDisplayer>()->object();
    menu.setActive(false);
    menu.setActive(true);
    EXPECT_EQ(RacerData::getInt(RacerData::kTotalCoins), 107);
    // The last race of an app run is banked too: nothing waits for the next level.
    loadLevel(3);
    EXPECT_EQ(RacerData::getInt(RacerData::kTotalCoins), 107);
    // The new race counts from 0, and the 7 coins banked before must not be added again by the
    // load.
    EXPECT_EQ(GamePlayController::collectedCoinsCounts(), 0);
}

TEST_F(HudTest, CameraViewsCycleAndTheSliderJumpsThenSlidesBackAndHides) {
    loadLevel();
    BIKECamera& camera = *BIKECamera::Static().get();
    std::vector<int> views;
    for (int i = 0; i < 4; ++i) {
        // The index is noted before each change, so the fourth entry shows the third change
        // wrapping from view 2 back to 0.
        views.push_back(camera.camIndex);
        camera.ChangeCamera();
    }
    EXPECT_EQ(views, (std::vector<int>{0, 1, 2, 0}));

    SceneObject& panel = runtime->world().create("Panel");
    panel.transform().setLocalPosition({5.0f, 10.0f, 0.0f});
    // The panel stays inactive while the slider is set up, because activating it is what starts
    // the slide; the settings must be in place by then.
    panel.setActive(false);
    auto& slider = panel.add<tweens>();
    slider.buttonTween = tweens::Tweenbuttons::bringToTop;
    slider.canDisableOnComplete = true;
    panel.setActive(true);
    // On activation the panel jumps 40 units up, from y 10 to 50, before a single frame has run.
    EXPECT_EQ(panel.transform().localPosition(), (Vec3{5.0f, 50.0f, 0.0f}));
    seconds(1.1);
    EXPECT_EQ(panel.transform().localPosition(), (Vec3{5.0f, 10.0f, 0.0f}));
    EXPECT_TRUE(panel.activeSelf());
    // The slide is over after 1.1 s with the panel still showing. Hiding comes later, within
    // another 1.6 s, so the two need separate checks.
    seconds(1.6);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace quorvik::test
