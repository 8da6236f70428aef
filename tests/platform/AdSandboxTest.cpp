/*
 * Runs the interstitials, banners and rewarded videos of three ad networks against a sandbox and
 * checks which callbacks arrive, in what order and on which frame. The fixture puts an AdSandbox
 * behind the runtime's AdNetworks service; tests set outcomes through option strings, ask for ads
 * through the network interfaces, then step frames so that the sandbox can answer. Callbacks
 * append a short text to one shared list, which the tests compare and empty between steps. Loads
 * and shows are answered at a later frame rather than inside the call, so many tests check that
 * the list is still empty just before stepping. The last two tests need no frames: they check only
 * how option strings are parsed.
 */
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSandbox.h"
#include "platform/ads/AdSlot.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// 0.5 s of load time at 60 frames a second.
constexpr int kLoadFrames = 30;

// Starts each test on the headless settings, where a shown ad opens and closes within one frame.
// Tests that need an ad to stay on screen call restart() with the forApp() settings first. Ads
// created before a restart belong to the old runtime, so create them after it.
class AdSandboxTest : public RuntimeTest {
  protected:
    AdSandboxTest() { restart(AdSandboxSettings::forHeadless()); }

    // A fresh runtime whose ad networks are served by a sandbox with these settings.
    void restart(AdSandboxSettings settings) {
        // The old runtime is destroyed before its successor is built, so the two never exist side
        // by side. From here until the end of restart(), sandbox_ and ads still point into the old
        // one.
        runtime.reset();
        // A fixed clock makes each frame the same length, so load and show times become exact
        // frame counts: 0.5 s is 30 frames, 2 s is 120.
        runtime = std::make_unique<Runtime>(std::make_unique<FixedClock>());
        auto sandbox = std::make_unique<AdSandbox>(std::move(settings));
        // The raw pointer has to be taken before the move below hands ownership to the AdNetworks
        // service.
        sandbox_ = sandbox.get();
        ads = &runtime->addService<AdNetworks>(std::move(sandbox));
    }
    void frames(int count) { runtime->runFrames(count); }
    // Changes the settings of the running sandbox, so no restart is needed between cases. A
    // refused option fails the test, but ASSERT_TRUE returns only from this helper; the calling
    // test goes on.
    void configure(std::string_view option) {
        std::string error;
        ASSERT_TRUE(sandbox_->settings().apply(option, &error)) << error;
    }
    // The text is captured by value because the callback runs frames after the argument is gone.
    // The fixture is captured by pointer, so the callback must not run after the test has ended.
    std::function<void()> note(std::string text) {
        return [this, text]() { events.push_back(text); };
    }
    // Subscribes to every event the tests look at before the caller can call load(), so no outcome
    // is missed. A failure is logged with its message, for example "failed:No fill", so a case can
    // check the reason as well as the event.
    std::shared_ptr<PrimaryInterstitial> primaryInterstitial() {
        auto ad = ads->primary().createInterstitial("interstitial-unit");
        ad->loaded.subscribe(note("loaded"));
        ad->failedToLoad.subscribe(
            [this](const std::string& message) { events.push_back("failed:" + message); });
        ad->opening.subscribe(note("opening"));
        ad->closed.subscribe(note("closed"));
        ad->leavingApplication.subscribe(note("leaving"));
        return ad;
    }
    SecondaryAdCallbacks secondaryCallbacks() {
        SecondaryAdCallbacks c;
        c.didLoad = note("didLoad");
        c.didFail = [this](const std::string& error) { events.push_back("didFail:" + error); };
        c.willLogImpression = note("impression");
        c.didClick = note("click");
        c.didClose = note("didClose");
        c.activityDestroyed = note("activityDestroyed");
        c.serverValidationSucceeded = note("validated");
        c.serverValidationFailed = note("notValidated");
        return c;
    }
    // Returns what was logged since the last call and leaves the list empty, so each comparison
    // covers only the newest step.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    // One list for all ads of a test, in order of arrival; this is what lets a test compare the
    // order of events across two ads.
    std::vector<std::string> events;
    // Not owned: the AdNetworks service holds the sandbox, and restart() replaces both pointers
    // together.
    AdSandbox* sandbox_ = nullptr;
    AdNetworks* ads = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(AdSandboxTest, PrimaryInterstitialReportsEachOutcomeAfterTheLoadTime) {
    struct Case {
        const char* option;
        Events afterLoad;
        Events afterShow;
    };
    const Case cases[] = {
        {"primary.interstitial=fill", {"loaded"}, {"opening", "closed"}},
        {"primary.interstitial=none", {"failed:No fill"}, {}},
        {"primary.interstitial=error:timeout", {"failed:timeout"}, {}},
        {"primary.interstitial=error", {"failed:Internal error"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        configure(c.option);
        auto ad = primaryInterstitial();
        ad->load(AdRequest::plain());
        EXPECT_TRUE(events.empty());
        // One frame short of the load time nothing may have arrived; the 30th frame, stepped next,
        // must bring the outcome.
        frames(kLoadFrames - 1);
        EXPECT_TRUE(events.empty());
        frames(1);
        EXPECT_EQ(take(), c.afterLoad);
        // A case that expects events after show() is one whose load succeeded, so afterShow also
        // tells whether the ad must be loaded.
        EXPECT_EQ(ad->isLoaded(), !c.afterShow.empty());
        // Showing uses up the loaded ad at once, though its events wait for the next frame. In the
        // three failed cases the call has nothing to show and must stay silent.
        ad->show();
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(ad->isLoaded());
        frames(1);
        EXPECT_EQ(take(), c.afterShow);
    }
    // Of the four cases only the filled one reached the screen; show() on an ad that failed to
    // load is not counted.
    EXPECT_EQ(sandbox_->showCount("primary", "interstitial"), 1u);
}

TEST_F(AdSandboxTest, PrimaryRewardedVideoWatchedToTheEndRewardsThenCloses) {
    restart(AdSandboxSettings::forApp());
    auto video = ads->primary().rewardedVideo();
    // The network hands out one and the same rewarded video each time, so the handlers subscribed
    // below also serve the second load further down.
    EXPECT_EQ(video, ads->primary().rewardedVideo());
    video->rewarded.subscribe(
        [this](const AdReward& reward) { events.push_back("rewarded:" + reward.type); });
    video->closed.subscribe(note("closed"));
    video->load(AdRequest::plain(), "rewarded-unit");
    frames(kLoadFrames);
    ASSERT_TRUE(video->isLoaded());

    video->show();
    frames(1);
    const auto showing = sandbox_->showing();
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->network, "primary");
    EXPECT_EQ(showing->kind, "rewarded");
    EXPECT_EQ(showing->unitId, "rewarded-unit");
    // Up since the frame boundary before the request.
    EXPECT_NEAR(showing->secondsLeft, 2.0 - 1.0 / 60.0, 1e-6);
    // With the frame already run this makes 119 of the 120 frames in 2 s, so the video is still
    // up; the next frame ends it.
    frames(118);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(take(), (Events{"rewarded:Reward", "closed"}));
    EXPECT_FALSE(sandbox_->showing());

    // Left before the end: closed only.
    configure("primary.rewarded=skipped,show=0");
    // Reloads the same object. With a show time of 0 it opens and closes within one frame, and the
    // missing "rewarded" entry is what tells a skipped video from a watched one.
    video->load(AdRequest::plain(), "rewarded-unit");
    frames(kLoadFrames);
    video->show();
    frames(1);
    EXPECT_EQ(take(), Events{"closed"});
}

TEST_F(AdSandboxTest, PrimaryRewardedVideoWithoutFillNeverLoads) {
    for (const char* option : {"primary.rewarded=none", "primary.rewarded=error:offline"}) {
        SCOPED_TRACE(option);
        configure(option);
        auto video = ads->primary().rewardedVideo();
        video->closed.subscribe(note("closed"));
        video->load(AdRequest::plain(), "rewarded-unit");
        // Twice the load time, so that an answer that came late would be noticed too.
        frames(kLoadFrames * 2);
        EXPECT_FALSE(video->isLoaded());
        video->show();
        frames(1);
        EXPECT_TRUE(events.empty());
    }
    // Only the log carries the reason here, as the test subscribes to no failure event. The text
    // checked belongs to the second option.
    EXPECT_TRUE(Log::contains("primary rewarded \"rewarded-unit\" failed to load: offline"));
}

TEST_F(AdSandboxTest, PrimaryBannersAppearOnLoadAndGoWhenDestroyed) {
    // With no load time the banners still need one frame to appear.
    configure("primary.banner.load=0");
    auto top = ads->primary().createBanner("banner-unit", PrimaryBannerSize::SmartBanner,
                                           BannerPosition::Top);
    auto centre = ads->primary().createBanner("banner-unit", PrimaryBannerSize::MediumRectangle,
                                              BannerPosition::Center);
    top->load(AdRequest::plain());
    centre->load(AdRequest::plain());
    frames(1);
    ASSERT_EQ(sandbox_->banners().size(), 2u);
    EXPECT_EQ(sandbox_->banners()[0].position, "top");
    EXPECT_EQ(sandbox_->banners()[1].size, "medium rectangle");
    // The banner leaves the list inside the call, without a frame in between. The show count below
    // stays at 2, since it counts banners that appeared and not those still up.
    centre->destroy();
    EXPECT_EQ(sandbox_->banners().size(), 1u);
    EXPECT_EQ(sandbox_->showCount("primary", "banner"), 2u);

    configure("primary.banner=none");
    auto unfilled = ads->primary().createBanner("banner-unit", PrimaryBannerSize::SmartBanner,
                                                BannerPosition::Bottom);
    unfilled->load(AdRequest::plain());
    frames(2);
    EXPECT_FALSE(unfilled->isShowing());
    EXPECT_EQ(sandbox_->banners().size(), 1u);
}

TEST_F(AdSandboxTest, SecondaryAdsReportTheirCallbacksInOrder) {
    struct Case {
        const char* option;
        SecondaryAd::Kind kind;
        Events afterLoad;
        Events afterShow;
    };
    const auto interstitial = SecondaryAd::Kind::Interstitial;
    const auto rewarded = SecondaryAd::Kind::RewardedVideo;
    // Each option names the whole network, so a case replaces the outcome the one before it set.
    // For rewarded videos the validation result comes between the impression and the close; a
    // skipped one reports "notValidated" but closes in the same way.
    const Case cases[] = {
        {"secondary=fill",
         interstitial,
         {"didLoad"},
         {"impression", "didClose", "activityDestroyed"}},
        {"secondary=none", interstitial, {"didFail:No fill"}, {}},
        {"secondary=error:bad placement", interstitial, {"didFail:bad placement"}, {}},
        {"secondary=fill",
         rewarded,
         {"didLoad"},
         {"impression", "validated", "didClose", "activityDestroyed"}},
        {"secondary=skipped",
         rewarded,
         {"didLoad"},
         {"impression", "notValidated", "didClose", "activityDestroyed"}},
        {"secondary=error:offline", rewarded, {"didFail:offline"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        configure(c.option);
        auto ad = c.kind == interstitial ? ads->secondary().createInterstitial("placement")
                                         : ads->secondary().createRewardedVideo("placement");
        ad->setCallbacks(secondaryCallbacks());
        ad->load();
        frames(kLoadFrames - 1);
        EXPECT_TRUE(events.empty());
        frames(1);
        EXPECT_EQ(take(), c.afterLoad);
        ad->show();
        EXPECT_TRUE(events.empty());
        frames(1);
        EXPECT_EQ(take(), c.afterShow);
    }
}

TEST_F(AdSandboxTest, SecondaryCallbacksStopWithDisposeAndWithTheBoundObject) {
    // Disposed in its close callback, as the app's adapter does: the screen's end is not reported.
    auto ad = ads->secondary().createInterstitial("placement");
    SecondaryAdCallbacks callbacks = secondaryCallbacks();
    // Captures the test's own handle by reference so that the callback can drop it while the
    // sandbox is still reporting on that ad. "activityDestroyed" would come next, and its absence
    // below shows that dispose() stops the rest of the sequence.
    callbacks.didClose = [this, &ad]() {
        events.push_back("didClose");
        ad->dispose();
        ad.reset();
    };
    ad->setCallbacks(callbacks);
    ad->load();
    frames(kLoadFrames);
    ad->show();
    frames(1);
    EXPECT_EQ(take(), (Events{"didLoad", "impression", "didClose"}));
    EXPECT_FALSE(ad);

    defineScene(0, "Ads", [](World& w) { w.create("adapter"); });
    runtime->loadNow(0);
    auto bound = ads->secondary().createRewardedVideo("placement");
    bound->bind(*world().find("adapter"));
    bound->setCallbacks(secondaryCallbacks());
    bound->load();
    // The bound object goes while the load is still pending, so not even "didLoad" may arrive in
    // the 60 frames that follow.
    world().destroy(*world().find("adapter"));
    frames(kLoadFrames * 2);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdSandboxTest, SecondaryBannerShowsWhereItIsPlaced) {
    auto banner = ads->secondary().createBanner("banner", SecondaryBannerSize::Banner50);
    banner->setCallbacks(secondaryCallbacks());
    banner->load();
    frames(kLoadFrames);
    banner->show(0, 1);
    frames(1);
    EXPECT_EQ(take(), (Events{"didLoad", "impression"}));
    ASSERT_EQ(sandbox_->banners().size(), 1u);
    // The second argument of show() is the vertical one: show(0, 1) gives y = 1.
    EXPECT_EQ(sandbox_->banners()[0].y, 1);
    banner->dispose();
    EXPECT_TRUE(sandbox_->banners().empty());
}

TEST_F(AdSandboxTest, VideoNetworkReportsTheSetResultAndIsReadyAgainLater) {
    struct Case {
        const char* option;
        const char* result;
    };
    const Case cases[] = {
        {"video=finished", "Finished"},
        {"video=skipped", "Skipped"},
        {"video=failed", "Failed"},
    };
    EXPECT_FALSE(ads->video().isReady("rewardedVideo"));
    // Starts the load for the placements; until it finishes, isReady() is false for them.
    ads->video().initialize("game-id", true);
    frames(kLoadFrames - 1);
    EXPECT_FALSE(ads->video().isReady());
    frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        configure(c.option);
        ASSERT_TRUE(ads->video().isReady("rewardedVideo"));
        ads->video().show("rewardedVideo", {[this](ShowResult result) {
                              events.push_back(showResultName(result));
                          }});
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(ads->video().isReady("rewardedVideo"));
        frames(1);
        EXPECT_EQ(take(), Events{c.result});
        // Without a name the question is about another placement, "video", which stays ready while
        // "rewardedVideo" has been used up.
        EXPECT_TRUE(ads->video().isReady());
        // Gives the used placement its 30 frames to load again; the next case asserts at its start
        // that it is ready.
        frames(kLoadFrames);
    }
    // Only displayed videos count as shown.
    EXPECT_EQ(sandbox_->showCount("video", "rewardedVideo"), 2u);
}

TEST_F(AdSandboxTest, VideoNetworkWithoutFillIsNeverReady) {
    for (const char* option : {"video=none", "video.video=error:no campaigns"}) {
        SCOPED_TRACE(option);
        // The second option sets only the "video" placement, so a fresh runtime is needed to clear
        // what the first set for the whole network and to initialise it anew.
        restart(AdSandboxSettings::forHeadless());
        configure(option);
        ads->video().initialize("game-id", true);
        frames(kLoadFrames * 2);
        EXPECT_FALSE(ads->video().isReady());
        ads->video().show("video", {[this](ShowResult) { events.push_back("result"); }});
        frames(2);
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(AdSandboxTest, ShowingAnAdThatIsNotLoadedOnlyLogs) {
    auto interstitial = primaryInterstitial();
    interstitial->show();
    auto video = ads->primary().rewardedVideo();
    video->closed.subscribe(note("closed"));
    video->show();
    auto secondary = ads->secondary().createInterstitial("placement");
    secondary->setCallbacks(secondaryCallbacks());
    secondary->show();
    // The video network was never initialised in this test, so its message differs from the "is
    // not loaded" of the other two.
    ads->video().show();
    frames(kLoadFrames);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(sandbox_->showTotal(), 0u);
    EXPECT_TRUE(
        Log::contains("primary interstitial \"interstitial-unit\" is not loaded; nothing "
                      "is shown"));
    EXPECT_TRUE(
        Log::contains("secondary interstitial \"placement\" is not loaded; nothing is "
                      "shown"));
    EXPECT_TRUE(Log::contains(
        "Video ad network: no placement \"video\" (not initialised); nothing is shown"));
}

TEST_F(AdSandboxTest, FullScreenAdsComeUpOneAfterAnother) {
    restart(AdSandboxSettings::forApp());
    auto first = primaryInterstitial();
    auto second = primaryInterstitial();
    first->load(AdRequest::plain());
    second->load(AdRequest::plain());
    frames(kLoadFrames);
    EXPECT_EQ(take(), (Events{"loaded", "loaded"}));
    first->show();
    // Asked for in the same frame as the first, so it has to wait its turn: the next frame brings
    // a single "opening".
    second->show();
    frames(1);
    EXPECT_EQ(take(), Events{"opening"});
    frames(120);
    // The order matters: the first ad's "closed" stands before the second's "opening", so the two
    // are not up together.
    EXPECT_EQ(take(), (Events{"closed", "opening"}));
    frames(120);
    EXPECT_EQ(take(), Events{"closed"});
}

TEST_F(AdSandboxTest, HandlerThatReloadsAtOnceWaitsForTheNextBoundary) {
    // A failed load retried from its own handler, with no load time: one attempt a frame,
    // never a loop inside one boundary.
    configure("primary.interstitial=error:down,load=0");
    std::shared_ptr<PrimaryInterstitial> current;
    // Held in a std::function and captured by reference so that the failure handler can call it
    // again. Both it and current must outlive the frames stepped below.
    std::function<void()> request = [&]() {
        // The handler drops the interstitial it is called for, as a reload does.
        current = ads->primary().createInterstitial("interstitial-unit");
        current->failedToLoad.subscribe([&](const std::string&) {
            events.push_back("failed");
            request();
        });
        current->load(AdRequest::plain());
    };
    request();
    EXPECT_TRUE(events.empty());
    // Three frames give exactly three failures. A retry answered within the same boundary would
    // log more, or never return.
    frames(3);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AdSandboxTest, ClickOnTheShowingAdIsReportedAtTheNextBoundary) {
    restart(AdSandboxSettings::forApp());
    auto ad = primaryInterstitial();
    ad->load(AdRequest::plain());
    frames(kLoadFrames);
    ad->show();
    // show() has only queued the ad, so there is nothing to click until a frame has put it up.
    EXPECT_FALSE(sandbox_->clickShowing());
    frames(1);
    ASSERT_TRUE(sandbox_->clickShowing());
    EXPECT_EQ(take(), (Events{"loaded", "opening"}));
    frames(1);
    EXPECT_EQ(take(), Events{"leaving"});
}

TEST_F(AdSandboxTest, AdsOptionSetsFillTimesAndResults) {
    auto settings = AdSandboxSettings::forApp();
    std::string error;
    // The leading "none" empties every network, and the narrower items after it override it for
    // their own scope. A result such as "skipped" also implies a fill, since a video must load
    // before it can be skipped. An unscoped "load" reaches the video network too, while
    // "primary.show" leaves the secondary network at its 2 seconds.
    ASSERT_TRUE(
        settings.apply("none,primary.interstitial=fill,video.rewardedVideo=skipped,"
                       "secondary=error:no inventory,load=0.25,primary.show=1.5",
                       &error))
        << error;
    EXPECT_EQ(settings.get("primary", "interstitial").fill, AdFill::Fill);
    EXPECT_EQ(settings.get("primary", "rewarded").fill, AdFill::NoFill);
    EXPECT_EQ(settings.get("video", "video").fill, AdFill::NoFill);
    EXPECT_EQ(settings.get("video", "rewardedVideo").fill, AdFill::Fill);
    EXPECT_EQ(settings.get("video", "rewardedVideo").result, ShowResult::Skipped);
    EXPECT_EQ(settings.get("secondary", "banner").fill, AdFill::Error);
    EXPECT_EQ(settings.get("secondary", "banner").errorMessage, "no inventory");
    EXPECT_EQ(settings.get("video", "video").loadSeconds, 0.25);
    EXPECT_EQ(settings.get("primary", "banner").showSeconds, 1.5);
    EXPECT_EQ(settings.get("secondary", "interstitial").showSeconds, 2.0);
    EXPECT_EQ(AdSandboxSettings::forHeadless().get("primary", "rewarded").showSeconds, 0.0);
}

TEST_F(AdSandboxTest, BadAdsOptionIsRefusedWithItsReason) {
    struct Case {
        const char* option;
        const char* reason;
    };
    // Covers empty items, unknown names, malformed scopes and bad numbers. "error:" with nothing
    // after the colon is refused, although plain "error" is accepted and gives "Internal error".
    const Case cases[] = {
        {"", "the value is empty"},
        {"fill,,none", "an item is empty"},
        {"sometimes", "in \"sometimes\": unknown outcome \"sometimes\""},
        {"primry.interstitial=fill",
         "unknown network \"primry\" (networks: primary, secondary, video)"},
        {"video.interstitial=fill",
         "unknown kind \"interstitial\" of the video network (kinds: video, rewardedVideo)"},
        {"primary.interstitial.extra=fill", "a scope is a network or network.kind"},
        {"primary..banner=none", "empty name before \"=\""},
        {"load=soon", "\"soon\" is not a number of seconds from 0 to 3600"},
        {"show=-1", "\"-1\" is not a number of seconds from 0 to 3600"},
        {"error:", "unknown outcome \"error:\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        auto settings = AdSandboxSettings::forApp();
        std::string error;
        EXPECT_FALSE(settings.apply(c.option, &error));
        // The reason need only occur somewhere in the message, so text around it may change
        // without breaking the case.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A bad item leaves the earlier good ones unapplied too.
    auto settings = AdSandboxSettings::forApp();
    // The error pointer may be null when the caller needs no reason. Had "none" been applied
    // before "bogus" was refused, the fill checked below would be NoFill.
    EXPECT_FALSE(settings.apply("none,bogus", nullptr));
    EXPECT_EQ(settings.get("primary", "interstitial").fill, AdFill::Fill);
}

}  // namespace
}  // namespace quorvik::test
