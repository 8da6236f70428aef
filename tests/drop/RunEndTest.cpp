#include <string>
#include <vector>

#include "drop/GameData.h"
#include "drop/PlaySceneFixture.h"
#include "drop/end/ContinueGame.h"
#include "drop/run/GameManager.h"
#include "drop/run/PlayerController.h"
#include "drop/run/RingController.h"
#include "drop/run/WheelHandler.h"
#include "drop/services/OfflineAds.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSandbox.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/ui/RawImage.h"

namespace quorvik::test {
namespace {

class RunEndTest : public PlaySceneFixture {
  protected:
    void SetUp() override {
        loadPlayScene();
        ball = &component<PlayerController>("Player");
        manager = &component<GameManager>("GameManager");
        device = runtime->service<Device>();
        ASSERT_NE(device, nullptr);
    }

    // A solid segment of the first ring (all of it is solid until the first press).
    Collider& solidSegment(std::size_t slot) {
        WheelHandler& ring = *object("Set0").getInChildren<WheelHandler>()[0];
        return *segmentsOf(ring)[slot]->object().get<Collider>();
    }

    PlayerController* ball = nullptr;
    GameManager* manager = nullptr;
    Device* device = nullptr;
};

// After a continue with a life the ball shows again inside the segment it died on: that
// segment does not kill while the ball waits for the tap, nor while it falls on out of it; once
// the ball has left it, it is a segment like any other. The contact's end that comes when the
// model goes to sleep at the death does not count as leaving.
TEST_F(RunEndTest, TheSegmentTheBallDiedOnKillsAgainOnlyOnceTheBallHasLeftIt) {
    GameData::SetLife(1);
    Collider& segment = solidSegment(0);
    manager->TapToPlay();
    ball->onTriggerBegin(segment);
    ASSERT_EQ(device->vibrateCount(), 1);
    ball->onTriggerEnd(segment);

    manager->ContinueDeTweenGameOver();
    ball->onTriggerBegin(segment);
    EXPECT_EQ(device->vibrateCount(), 1) << "while it waits for the tap";
    manager->TapToPlay();
    ball->onTriggerBegin(segment);
    EXPECT_EQ(device->vibrateCount(), 1) << "while it falls on out of it";
    EXPECT_TRUE(ball->playerFall);

    // Left behind; a second death there brings the panel in (no second offer).
    ball->onTriggerEnd(segment);
    ball->onTriggerBegin(segment);
    EXPECT_EQ(device->vibrateCount(), 2);
    EXPECT_FALSE(ball->playerFall);
    setFrameSeconds(0.25);
    frames(11);
    EXPECT_EQ(manager->tweenRetry->transform().localPosition(), Vec3::zero());
}

// The video network's results by name, as a result callback or a scenario names them: only
// Finished and Skipped reload the scene; Failed and an unknown name leave it with an error line.
TEST_F(RunEndTest, VideoResultsByNameReloadOnlyForAWatchedOrSkippedVideo) {
    struct Case {
        const char* result;
        bool reloads;
        const char* line;
    };
    const Case cases[] = {
        {"Finished", true, "The ad was successfully shown."},
        {"Skipped", true, "The ad was skipped before reaching the end."},
        {"Failed", false, "The ad failed to be shown."},
        {"finished", false,
         "GameManager: no show result \"finished\" (Failed, Skipped or Finished)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Log::clearMemory();
        manager->HandleShowResultNamed(c.result);
        EXPECT_EQ(runtime->scenes().hasPendingLoad(), c.reloads);
        if (c.reloads) {
            EXPECT_EQ(runtime->scenes().pendingScene()->name, "GamePlay");
        }
        EXPECT_TRUE(Log::contains(c.line));
        // Carry out (or not) the reload before the next case.
        frames(2);
        manager = &component<GameManager>("GameManager");
    }
}

// A primary continue video, from either button, while it plays: the continue page and the
// game-over panel leave (the panel's last piece hides the crash particles); once the video has
// ended, the app-wide ad keeper reloads the scene for a fresh run.
TEST_F(RunEndTest, APrimaryContinueVideoSendsPageAndPanelOutThenTheSceneReloads) {
    AdSandbox* sandbox = runtime->service<AdNetworks>()->sandbox();
    ASSERT_NE(sandbox, nullptr);
    sandbox->settings().find("primary", "rewarded")->showSeconds = 5.0;
    struct Case {
        const char* button;
        void (*watch)(GameManager& manager);
    };
    const Case cases[] = {
        {"the run manager's", [](GameManager& m) { m.Watchvideo(); }},
        {"the page's", [](GameManager&) { ContinueGame::instance()->Watchvideo(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        manager = &component<GameManager>("GameManager");
        const auto loads = runtime->scenes().loadCount();
        manager->TapToPlay();
        manager->crackParticles->setActive(true);
        manager->GameOver();
        manager->TweenGameOver();
        setFrameSeconds(0.25);
        frames(11);
        ASSERT_EQ(manager->tweenRetry->transform().localPosition(), Vec3::zero());
        c.watch(*manager);
        frames(11);
        EXPECT_EQ(runtime->scenes().loadCount(), loads) << "reloaded before the video ended";
        EXPECT_EQ(manager->continuePage->transform().localPosition(), ContinueGame::kOffScreen);
        EXPECT_EQ(manager->tweenBg->transform().localPosition(), Vec3(1600.0f, 0.0f, 0.0f));
        EXPECT_EQ(manager->tweenRetry->transform().localPosition(), Vec3(0.0f, 1300.0f, 0.0f));
        EXPECT_FALSE(manager->crackParticles->activeSelf());
        frames(12);
        EXPECT_GT(runtime->scenes().loadCount(), loads);
        EXPECT_EQ(GameManager::instance()->fg, 0);
        setFrameSeconds(1.0 / 60.0);
    }
}

// Offline, a house-ad index beyond the stored pictures is logged and leaves the popup's
// picture as it is; the index moves on all the same.
TEST_F(RunEndTest, AHouseAdPictureThatIsNotStoredLeavesThePopupAsItIs) {
    OfflineAds& house = component<OfflineAds>("OfflineAds");
    house.topAppsFullScreen = {"house_ad_0", "house_ad_1"};
    device->setInternetReachable(false);
    RawImage& picture = *manager->showOwnAd->child(0)->get<RawImage>();
    const std::string before = picture.picture;
    GameData::fullScreenAd_no() = 5;
    manager->TweenOwnAd();
    EXPECT_EQ(picture.picture, before);
    EXPECT_EQ(GameData::fullScreenAd_no(), 6);
    EXPECT_TRUE(Log::contains("House-ad picture 5 is missing: 2 pictures are stored"));
    GameData::fullScreenAd_no() = 0;
}

}  // namespace
}  // namespace quorvik::test
