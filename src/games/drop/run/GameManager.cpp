/*
 * Runs the screen around one drop run: counters, power pickup, reused ring sets, the end of the
 * run and the pop-ups. The first death opens the continue page and starts a countdown; declining
 * or running out of time brings in the game over panel, while a life resumes the run and a video
 * leads to a reload. The fields fg and continuedWithLife_ record how far this has gone and are not
 * reset here. GameData holds the lives, bananas, page name and reward that the methods share.
 */
#include "drop/run/GameManager.h"

#include <string>

#include "drop/DropSession.h"
#include "drop/GameData.h"
#include "drop/end/ContinueGame.h"
#include "drop/end/GameOverPanel.h"
#include "drop/end/GameOverPopups.h"
#include "drop/run/PlayerController.h"
#include "drop/run/RingController.h"
#include "drop/services/OfflineAds.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/PrimaryRewardedVideo.h"
#include "platform/ads/VideoShowOptions.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/AdChains.h"
#include "shared/services/AppAds.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/RewardedVideoAdScene.h"
#include "shared/services/StorePages.h"

namespace quorvik {

namespace {

// Power mode lasts 5 s; the bar drains at this rate per second of game time.
constexpr float kPowerBarDrainPerSecond = 0.2f;
constexpr float kRecycleDrop = 200.0f;
constexpr float kFallSpeedAfterTap = 9.0f;
// The continue countdown shows 5 one second after the death and ends at 0.
constexpr int kCountdownFrom = 5;
// Only satisfied players are sent to the store page.
constexpr int kStarsForStorePage = 3;

// An empty handle is skipped, so callers need no check for a label the scene lacks.
void setText(const Handle<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.get()) {
        l->text = text;
    }
}

void setActive(const Handle<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) {
        o->setActive(active);
    }
}

}  // namespace

// These strings are what calls by name use. "DeathParticles" must match the text DeTweenGameOver
// passes on, and "HandleShowResult" leads to the variant that takes the result as text.
void GameManager::describe(ClassInfo& c) {
    c.staticField("instance", &GameManager::instance)
        .field("timetext", &GameManager::timetext)
        .field("score", &GameManager::score)
        .field("countPlatform", &GameManager::countPlatform)
        .field("activePower", &GameManager::activePower)
        .field("banana_T", &GameManager::banana_T)
        .field("score_T", &GameManager::score_T)
        .field("life_T", &GameManager::life_T)
        .field("tapToPlay", &GameManager::tapToPlay)
        .field("life_text", &GameManager::life_text)
        .field("player", &GameManager::player)
        .field("powerObj", &GameManager::powerObj)
        .field("tweenBg", &GameManager::tweenBg)
        .field("tweenScore", &GameManager::tweenScore)
        .field("tweenContinue", &GameManager::tweenContinue)
        .field("tweenHome", &GameManager::tweenHome)
        .field("tweenRate", &GameManager::tweenRate)
        .field("tweenRetry", &GameManager::tweenRetry)
        .field("powerEffect", &GameManager::powerEffect)
        .field("powerProgress", &GameManager::powerProgress)
        .field("continuePage", &GameManager::continuePage)
        .field("fg", &GameManager::fg)
        .field("crackParticles", &GameManager::crackParticles)
        .field("showOwnAd", &GameManager::showOwnAd)
        .field("ratePopUp", &GameManager::ratePopUp)
        .field("feedBackPopUp", &GameManager::feedBackPopUp)
        .field("Stars", &GameManager::Stars)
        .field("filledStar", &GameManager::filledStar)
        .field("emptyStar", &GameManager::emptyStar)
        .field("ratedGame", &GameManager::ratedGame)
        .op("TapToPlay", &GameManager::TapToPlay)
        .op("Home", &GameManager::Home)
        .op("Retry", &GameManager::Retry)
        .op("GameOver", &GameManager::GameOver)
        .op("SetPowerEnable", &GameManager::SetPowerEnable)
        .op("UpdateScores", &GameManager::UpdateScores)
        .op("DeathParticles", &GameManager::DeathParticles)
        .op("Watchvideo", &GameManager::Watchvideo)
        .op("HandleShowResult", &GameManager::HandleShowResultNamed)
        .op("Nothanks", &GameManager::Nothanks)
        .op("ContinueDeTweenGameOver", &GameManager::ContinueDeTweenGameOver)
        .op("TweenGameOver", &GameManager::TweenGameOver)
        .op("DeTweenGameOver", &GameManager::DeTweenGameOver)
        .op("TweenOwnAd", &GameManager::TweenOwnAd)
        .op("DetweenOwnAd", &GameManager::DetweenOwnAd)
        .op("TweenRate", &GameManager::TweenRate)
        .op("DetweenRate", &GameManager::DetweenRate)
        .op("TweenFeedBack", &GameManager::TweenFeedBack)
        .op("DetweenFeedBack", &GameManager::DetweenFeedBack)
        .op("OnClickStars", &GameManager::OnClickStars)
        .op("OnClickRate", &GameManager::OnClickRate)
        .op("RateGame", &GameManager::RateGame)
        .op("Rate", &GameManager::Rate);
}

void GameManager::onCreated() {
    GameData::currentScene() = "GamePlay";
    instance() = this;
    // Lives appear on two labels, life_text and life_T, so code that spends a life has to write
    // both.
    setText(life_text, std::to_string(GameData::GetLife()));
    setText(banana_T, std::to_string(GameData::GetBanana()));
    setText(life_T, std::to_string(GameData::GetLife()));
    setActive(powerObj, true);
}

void GameManager::onStarted() {
    // Points the shared handle here again, so with several managers the one that started last is
    // found.
    instance() = this;
}

void GameManager::onFrame() {
    // A held test on purpose: the menu is requested on every frame of the press until the scene
    // changes.
    const Input* input = runtime().service<Input>();
    if (input != nullptr && input->keyHeld("back")) {
        scenes().load(GameScenes::kDropMenu);
        // Runs on the same frames as the load request above, so holding the key repeats it too.
        AdChains::chainA(runtime());
    }
    drainPowerBar();
}

void GameManager::drainPowerBar() {
    PlayerController* ball = PlayerController::agent().get();
    SceneObject* bar = powerProgress.get();
    // The bar's fill is its child at index 1. The tests run left to right, so child() is not
    // called on a null bar.
    if (ball == nullptr || ball->isInPower != 1 || bar == nullptr || bar->child(1) == nullptr) {
        return;
    }
    if (Image* fill = bar->child(1)->get<Image>()) {
        // A frame of 0.02 s takes off 0.004, so a full bar of 1 lasts 250 such frames. Nothing
        // here refills it.
        fill->setFillAmount(fill->fillAmount() - kPowerBarDrainPerSecond * time().frameTime());
    }
}

void GameManager::SetPowerEnable() {
    // A draw of the state the pickup already has changes nothing.
    setActive(powerObj, random().range(0, 2) == 1);
}

void GameManager::UpdateScores() {
    setText(banana_T, std::to_string(GameData::GetBanana()));
    setText(life_T, std::to_string(GameData::GetLife()));
}

// Reuses a ring set instead of building another: its rings are coloured anew and the whole set
// moves down by 200, so one at y = -40 lands at y = -240 with x and z unchanged. The collider
// passed in must sit on the set's own object, as that is what moves.
void GameManager::ResetPlatform(Collider& other) {
    SceneObject& set = other.object();
    for (RingController* segment : set.getInChildren<RingController>()) {
        segment->SetColour();
    }
    Vec3 p = set.transform().position();
    p.y -= kRecycleDrop;
    set.transform().setPosition(p);
    // Every collected banana of the scene shows again, not only this set's.
    world().forEachActive([](SceneObject& o) {
        // The match is on the exact name, so a banana object called anything else would not come
        // back.
        if (o.name() != "banana_coin") {
            return;
        }
        // Drawing and collision are switched back on separately. A collected banana has to stay an
        // active object with these parts off, or this walk over active objects would miss it.
        if (auto* r = o.get<MeshRenderer>()) {
            r->setEnabled(true);
        }
        if (auto* box = o.get<BoxCollider>()) {
            box->setEnabled(true);
        }
    });
}

// The gate fg lets the offer open once: the first call opens it, and a later one goes to the panel
// only if a life was used. A repeated call without such a continue just writes the score lines
// again.
void GameManager::GameOver() {
    if (fg == 0) {
        fg = 1;
        // The page is parked asleep, so that its ring drains only while the offer is open.
        setActive(continuePage, true);
        slideContinuePage(true);
        startRoutine(countdown());
    } else if (continuedWithLife_) {
        // A death after a continue with a life: no second offer, but the panel, so that Retry
        // and Home are there to go on with.
        TweenGameOver();
    }
    // Written on each call, even while the panel is still away, because countdown() and Nothanks()
    // bring the panel in later without filling in its text.
    writeGameOverLines();
    // Tells a reader of the log (and the browser test) where each run ended.
    Log::debugf("Drop run over: score {}, best score {}", score, GameData::GetBestScore());
}

// Looks for the labels in the panel's children at index 1 and 2, so the order of the children
// matters. A missing child or label leaves out just that line.
void GameManager::writeGameOverLines() {
    SceneObject* panel = tweenScore.get();
    if (panel == nullptr) {
        return;
    }
    auto line = [panel](std::size_t child, const std::string& text) {
        if (SceneObject* o = panel->child(child)) {
            if (auto* label = o->get<TextLabel>()) {
                label->text = text;
            }
        }
    };
    line(1, "Score  : " + std::to_string(score));
    line(2, "Best Score  : " + std::to_string(GameData::GetBestScore()));
}

void GameManager::slideContinuePage(bool onScreen) {
    if (SceneObject* page = continuePage.get()) {
        ContinueGame::slide(*page, onScreen);
    }
}

Routine GameManager::countdown() {
    // Not stopped by an answer to the offer: it always runs to 0.
    for (int counter = kCountdownFrom; counter >= 0; --counter) {
        // Waiting comes before writing, so the six passes from 5 to 0 take six seconds and the
        // page leaves as the 0 appears.
        co_await waitSeconds(1.0);
        setText(timetext, std::to_string(counter));
        if (counter == 0) {
            slideContinuePage(false);
            // After a continue with a life the run has resumed (or waits for its tap): the
            // panel and an interstitial must not come over it.
            if (!continuedWithLife_) {
                TweenGameOver();
                AdChains::chainA(runtime());
            }
        }
    }
}

// Ends the offer at once, with the same steps in the same order that countdown() takes at 0.
void GameManager::Nothanks() {
    slideContinuePage(false);
    TweenGameOver();
    AdChains::chainA(runtime());
}

void GameManager::ContinueDeTweenGameOver() {
    // With no life left nothing changes: the offer stays open and the stored count cannot drop
    // below 0 here.
    if (GameData::GetLife() < 1) {
        return;
    }
    // Read later by countdown(), which then keeps the panel away, and by GameOver(), which brings
    // it in at the next death.
    continuedWithLife_ = true;
    // The fall does not resume by itself; TapToPlay starts it and hides this prompt.
    setActive(tapToPlay, true);
    if (SceneObject* ball = player.get()) {
        // The ball's children stand in the order of the player numbers, so player 2 wakes the
        // child at index 2. A missing child is passed over, and the life is still spent.
        if (SceneObject* model =
                ball->child(static_cast<std::size_t>(GameData::GetPlayingPlayer()))) {
            model->setActive(true);
        }
    }
    GameData::SetLife(GameData::GetLife() - 1);
    setText(life_text, std::to_string(GameData::GetLife()));
    // The heads-up counter too, or it would show the life just spent for the rest of the run.
    setText(life_T, std::to_string(GameData::GetLife()));
    DeTweenGameOver();
}

// Tries three video sources in a fixed order and stops at the first that is ready. If none is, the
// play scene is loaded anyway, so the button still leads to a new run. The reward name is stored
// first, before any video can start.
void GameManager::Watchvideo() {
    GameData::reward() = "continue";
    // A primary video ends in the app-wide ad keeper reloading the scene: a fresh run.
    AppAds* appAds = AppAds::instance.get();
    if (appAds != nullptr && appAds->rewardBasedVideo != nullptr &&
        appAds->rewardBasedVideo->isLoaded()) {
        appAds->rewardBasedVideo->show();
        slideContinuePage(false);
        DeTweenGameOver();
        return;
    }
    AdNetworks* ads = runtime().service<AdNetworks>();
    if (ads != nullptr && ads->video().isReady(BuildSettings::kVideoPlacement)) {
        // The result may come after this scene has gone.
        Handle<GameManager> self = this;
        ads->video().show(BuildSettings::kVideoPlacement, {[self](ShowResult result) {
                              if (GameManager* manager = self.get()) {
                                  manager->HandleShowResult(result);
                              }
                          }});
        return;
    }
    RewardedVideoAdScene* secondary = RewardedVideoAdScene::instance.get();
    if (secondary != nullptr && secondary->isLoaded) {
        secondary->ShowRewardedVideo();
        // Requested straight after the show call, without waiting for a result as the placement
        // video above does.
        reloadCurrentScene();
        if (appAds != nullptr) {
            // Asks for another primary video, the source that the next offer tries first.
            appAds->RequestRewardVideoAd();
        }
        return;
    }
    scenes().load(GameScenes::kDropPlay);
}

// Finished and skipped videos both reload the scene; they differ in the log line and the label
// refresh. Only a failure leaves the current run in place.
void GameManager::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            reloadCurrentScene();
            Log::debug("The ad was successfully shown.");
            UpdateScores();
            break;
        case ShowResult::Skipped:
            Log::debug("The ad was skipped before reaching the end.");
            reloadCurrentScene();
            break;
        case ShowResult::Failed:
            // The page stays and the countdown goes on.
            Log::error("The ad failed to be shown.");
            break;
    }
}

void GameManager::HandleShowResultNamed(std::string result) {
    // Text that names no result gives an empty value, which ends in the error below with the run
    // untouched.
    if (const auto r = showResultNamed(result)) {
        HandleShowResult(*r);
        return;
    }
    Log::errorf("GameManager: no show result \"{}\" (Failed, Skipped or Finished)", result);
}

void GameManager::reloadCurrentScene() {
    // Goes by the active scene's index, whereas Retry names the play scene outright.
    scenes().load(scenes().activeIndex());
}

GameOverPanel::Pieces GameManager::panelPieces() const {
    // The handles are matched by position, so their order has to follow the fields of Pieces.
    return {tweenBg, tweenScore, tweenContinue, tweenHome, tweenRate, tweenRetry};
}

void GameManager::TweenGameOver() {
    GameOverPanel::bringIn(panelPieces());
}

void GameManager::DeTweenGameOver() {
    // Passes this object along with the op's name, so that the panel code can call DeathParticles
    // back by name.
    GameOverPanel::sendOut(panelPieces(), object(), "DeathParticles");
}

void GameManager::TweenOwnAd() {
    // Wraps before use because the index is raised after each showing: the last picture leaves it
    // equal to kHouseAdPictures, and the next call turns that into 0.
    if (GameData::fullScreenAd_no() >= GameOverPopups::kHouseAdPictures) {
        GameData::fullScreenAd_no() = 0;
    }
    GameData::currentScene() = "ownad";
    const Device* device = runtime().service<Device>();
    OfflineAds* house = OfflineAds::instance().get();
    // A house picture is chosen only when the device is offline. Otherwise the pop-up opens with
    // the picture it already has.
    if (device != nullptr && !device->isInternetReachable() && house != nullptr) {
        GameOverPopups::showPicture(showOwnAd, house->topAppsFullScreen,
                                    GameData::fullScreenAd_no());
    }
    // The index moves on with or without a connection.
    GameData::fullScreenAd_no() += 1;
    GameOverPopups::open(showOwnAd);
}

void GameManager::DetweenOwnAd() {
    GameData::currentScene() = "GamePlay";
    GameOverPopups::close(showOwnAd);
}

void GameManager::TweenRate() {
    GameOverPopups::open(ratePopUp);
    GameData::currentScene() = "rate";
}

void GameManager::DetweenRate() {
    // The page name stays "rate".
    GameOverPopups::close(ratePopUp);
}

void GameManager::TweenFeedBack() {
    GameOverPopups::open(feedBackPopUp);
}

void GameManager::DetweenFeedBack() {
    GameOverPopups::close(feedBackPopUp);
}

void GameManager::OnClickStars(int getRateNum) {
    // Kept for OnClickRate; a click on another star before then replaces it.
    ratedGame = getRateNum;
    GameOverPopups::paintStars(Stars, getRateNum, filledStar, emptyStar);
}

void GameManager::OnClickRate() {
    // A rating of 4 goes to the store page, while 3 swaps the rating pop-up for the feedback one.
    // So does a press before any star is chosen, if ratedGame is still 0.
    if (ratedGame > kStarsForStorePage) {
        RateGame();
        return;
    }
    DetweenRate();
    TweenFeedBack();
}

void GameManager::RateGame() {
    // Stored as text before the page opens, so it records that the player was sent there, not that
    // a rating was left.
    GameData::SetIsGameRated("true");
    Rate();
}

// Opens the store page without marking the game as rated; RateGame adds that mark.
void GameManager::Rate() {
    StorePages::open(runtime(), BuildSettings::kAppStorePage);
}

void GameManager::TapToPlay() {
    setActive(tapToPlay, false);
    if (PlayerController* ball = PlayerController::agent().get()) {
        ball->jumpAnim = false;
        // CameraController watches this flag too, so the camera starts to follow from here.
        ball->playerFall = true;
        ball->JumpVal = kFallSpeedAfterTap;
    }
}

// Goes to the hub, unlike the back key, which opens the drop menu; both run the same ad chain
// after the load request.
void GameManager::Home() {
    scenes().load(GameScenes::kHub);
    AdChains::chainA(runtime());
}

void GameManager::Retry() {
    scenes().load(GameScenes::kDropPlay);
}

// Switches the crack particles off, not on. DeTweenGameOver hands this op's name to the panel
// code.
void GameManager::DeathParticles() {
    setActive(crackParticles, false);
}

// The handle lives in the current DropSession rather than in a static of this class, so callers
// have to check what get() returns.
Handle<GameManager>& GameManager::instance() {
    return DropSession::current().manager;
}

}  // namespace quorvik
