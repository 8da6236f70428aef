#include <gtest/gtest.h>

#include <vector>

#include "drop/GameData.h"
#include "drop/PlaySceneFixture.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSandbox.h"
#include "platform/core/Log.h"
#include "shared/services/AppAds.h"
#include "shared/services/RetrySchedule.h"
#include "shared/services/SceneAds.h"

namespace quorvik::test {
namespace {

constexpr const char* kFailedLine = "HandleFailedToReceiveAd event received with message: ";

TEST(RetryScheduleTest, DoublesFromOneSecondToAMinuteAndStartsOverAfterSuccess) {
    RetrySchedule schedule;
    std::vector<double> delays;
    for (int i = 0; i < 9; ++i) {
        delays.push_back(schedule.nextDelay());
    }
    EXPECT_EQ(delays, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
    schedule.reset();
    EXPECT_EQ(schedule.nextDelay(), 1.0);
    EXPECT_EQ(schedule.nextDelay(), 2.0);
}

class AdBrokerTest : public PlaySceneFixture {
  protected:
    void configure(std::string_view option) {
        std::string error;
        AdSandbox* sandbox = runtime->service<AdNetworks>()->sandbox();
        ASSERT_NE(sandbox, nullptr);
        ASSERT_TRUE(sandbox->settings().apply(option, &error)) << error;
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

// A network that keeps failing is asked again after 1, 2, 4, 8 s..., not on every frame; a
// successful load starts the waits over.
TEST_F(AdBrokerTest, FailedSceneInterstitialIsRetriedWithGrowingWaits) {
    launch();
    configure("primary.interstitial=error:timeout");
    loadPlayScene();
    SceneAds& ads = *SceneAds::instance.get();

    // The first failure after the 0.5 s load time, then retries after waits of 1, 2 and 4 s.
    seconds(10.0);
    EXPECT_EQ(Log::count(std::string(kFailedLine) + "timeout"), 4u);
    EXPECT_NEAR(ads.secondsToRetry(), 8.0 - 1.0, 0.05);

    // With fill again the next retry loads, and the next failure waits 1 s again.
    configure("primary.interstitial=fill");
    seconds(8.0);
    EXPECT_EQ(ads.interstitial != nullptr && ads.interstitial->isLoaded(), true);
    EXPECT_LT(ads.secondsToRetry(), 0.0);
    configure("primary.interstitial=error:timeout");
    ads.ReloadAd();
    seconds(0.6);
    EXPECT_EQ(Log::count(std::string(kFailedLine) + "timeout"), 5u);
    EXPECT_NEAR(ads.secondsToRetry(), 1.0 - 0.1, 0.05);
}

// Each load of the play scene makes a new SceneAds that attaches its reward handler to the
// one shared video: a video watched to the end still pays once, through the scene loaded now.
TEST_F(AdBrokerTest, FinishedPrimaryVideoPaysOnceAfterThreeLoads) {
    struct Case {
        const char* watchType;
        int bananas;
        int lives;
    };
    const Case cases[] = {{"banana", 5, 0}, {"Life_1", 0, 1}, {"continue", 0, 0}, {"", 0, 0}};
    for (int load = 0; load < 3; ++load) {
        loadPlayScene();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watchType);
        const std::shared_ptr<PrimaryRewardedVideo> video = AppAds::instance->rewardBasedVideo;
        ASSERT_NE(video, nullptr);
        // The keeper's handler and the live scene's, none of the earlier loads'.
        EXPECT_EQ(video->rewarded.handlerCount(), 2u);
        seconds(1.0);
        ASSERT_TRUE(video->isLoaded());
        const int bananas = GameData::GetBanana();
        const int lives = GameData::GetLife();
        const auto requests = runtime->scenes().requestCount();
        GameData::reward() = c.watchType;
        Log::clearMemory();
        video->show();
        frames(3);
        EXPECT_EQ(GameData::GetBanana() - bananas, c.bananas);
        EXPECT_EQ(GameData::GetLife() - lives, c.lives);
        EXPECT_EQ(Log::count("Rewarded"), 2u);  // the keeper's and the scene's
        // The rewarded and the closed event each asked for the scene again.
        EXPECT_EQ(runtime->scenes().requestCount(), requests + 2);
        EXPECT_EQ(runtime->scenes().activeName(), "GamePlay");
        frames(2);
    }
}

}  // namespace
}  // namespace quorvik::test
