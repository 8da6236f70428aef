/*
 * Runs one race, from creating the chosen bike through spawning traffic and updating the counters
 * to the panels after the end. The game-ended signal reaches onGameEnd, which stops the spawners,
 * schedules gameEndMenuActive and disables the component; two seconds later the continue offer
 * slides in, and its countdown or Nothanks moves on to the game-over menu. Distance, coins and the
 * ended flag live in RacerSession, while lives and other stored values go through RacerData.
 * Retrying, or continuing with a life, loads a scene, so the next race begins again in onEnabled
 * and onStarted.
 */
#include "racer/GamePlayController.h"

#include <cmath>
#include <string>

#include "platform/ads/ShowResult.h"
#include "platform/audio/Audio.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/TextLabel.h"
#include "racer/RaceServices.h"
#include "racer/RacerData.h"
#include "racer/RacerSession.h"
#include "racer/RacerText.h"
#include "racer/hud/BIKECamera.h"
#include "racer/hud/EndScoreDisplayer.h"
#include "racer/hud/UIControl.h"
#include "racer/menu/BIKESelection.h"
#include "racer/playerBIKEControl.h"
#include "racer/road/JustOneHeavyVechileOnScene.h"
#include "racer/road/coinControl.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

namespace {

// The rider's start line: a rider at this z has travelled 0 m, and 10 units make a metre.
constexpr float kStartLineOffset = 1104.015f;
// For example, a rider at z = -604.015 has travelled (-604.015 + 1104.015) / 10 = 50 m. onFrame
// rounds to the nearest whole metre.
constexpr float kUnitsPerMetre = 10.0f;

constexpr float kPanelMoveSeconds = 0.2f;
// Panel positions are local to the panel's parent; the two off-screen ones differ so that panels
// can leave to either side.
constexpr Vec3 kOnScreen{0.0f, 0.0f, 0.0f};
constexpr Vec3 kOffRight{500.0f, 0.0f, 0.0f};
constexpr Vec3 kOffLeft{-470.0f, 0.0f, 0.0f};
constexpr float kOfferDelay = 2.0f;
constexpr int kCountdownFrom = 5;

// Traffic: templates at 3k for k in 1..10, placed 300 + 10m ahead for m in {18, 19}.
constexpr int kTrafficStride = 3;
constexpr int kTrafficKinds = 10;
// With the steps below, a vehicle appears 300 + 180 = 480 or 300 + 190 = 490 units ahead of the
// rider.
constexpr float kSpawnBase = 300.0f;
constexpr int kSpawnStepMin = 18;
constexpr int kSpawnStepMax = 19;
constexpr int kStars = 5;

void panelMove(const Handle<SceneObject>& panel, const Vec3& to) {
    if (SceneObject* p = panel.get()) {
        Tweens::run(TweenRequest::moveLocal(*p, to, kPanelMoveSeconds).setEase("easeInSine"));
    }
}

// Labels are optional: an empty handle is skipped, so a level without one of the texts still runs.
// The overload below does the same for 3D text.
void setText(const Handle<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.get()) {
        l->text = text;
    }
}

void setText(const Handle<Text3D>& label, const std::string& text) {
    if (Text3D* l = label.get()) {
        l->text = text;
    }
}

}  // namespace

// The timers in OnGameStart and onGameEnd call generateTrafficBIKEs and gameEndMenuActive by these
// registered names, so a rename has to change the strings there too.
void GamePlayController::describe(ClassInfo& c) {
    c.field("fg1", &GamePlayController::fg1)
        .field("playerlastposition", &GamePlayController::playerlastposition)
        .field("breakForloop", &GamePlayController::breakForloop)
        .field("uselifec", &GamePlayController::uselifec)
        .field("ratepop", &GamePlayController::ratepop)
        .field("timetext", &GamePlayController::timetext)
        .field("fg", &GamePlayController::fg)
        .field("levelFail", &GamePlayController::levelFail)
        .field("gameover", &GamePlayController::gameover)
        .field("ownfull", &GamePlayController::ownfull)
        .field("continuePage", &GamePlayController::continuePage)
        .field("count", &GamePlayController::count)
        .field("distext", &GamePlayController::distext)
        .field("daimondstext", &GamePlayController::daimondstext)
        .field("trafficCars", &GamePlayController::trafficCars)
        .field("roadBlocks", &GamePlayController::roadBlocks)
        .field("vlcCans", &GamePlayController::vlcCans)
        .field("sideTres", &GamePlayController::sideTres)
        .field("coinsParent", &GamePlayController::coinsParent)
        .field("powerPickups", &GamePlayController::powerPickups)
        .field("playerBIKEs", &GamePlayController::playerBIKEs)
        .field("playerObj", &GamePlayController::playerObj)
        .field("gameEndMenu", &GamePlayController::gameEndMenu)
        .field("coinsText", &GamePlayController::coinsText)
        .field("distanceText", &GamePlayController::distanceText)
        .field("gameOverTxt", &GamePlayController::gameOverTxt)
        .field("startPlayerBIKEPositionZ", &GamePlayController::startPlayerBIKEPositionZ)
        .field("bikeScript", &GamePlayController::bikeScript)
        .field("trafficPositions", &GamePlayController::trafficPositions)
        .field("lastRandom", &GamePlayController::lastRandom)
        .field("starts", &GamePlayController::starts)
        .field("ratedStar", &GamePlayController::ratedStar)
        .staticField("instance", &GamePlayController::instance)
        .staticField("adsCounter", &GamePlayController::adsCounter)
        .staticField("countLevelFail_1", &GamePlayController::countLevelFail_1)
        .staticField("countLevelFail_2", &GamePlayController::countLevelFail_2)
        .staticField("collectedCoinsCounts", &GamePlayController::collectedCoinsCounts)
        .staticField("distanceTravelled", &GamePlayController::distanceTravelled)
        .staticField("isGameEnded", &GamePlayController::isGameEnded)
        .op("OnGameStart", &GamePlayController::OnGameStart)
        .op("generateTrafficBIKEs", &GamePlayController::generateTrafficBIKEs)
        .op("onGameEnd", &GamePlayController::onGameEnd)
        .op("gameEndMenuActive", &GamePlayController::gameEndMenuActive)
        .op("Retry", &GamePlayController::Retry)
        .op("Retry1", &GamePlayController::Retry1)
        .op("Retry2", &GamePlayController::Retry2)
        .op("Retry3", &GamePlayController::Retry3)
        .op("Home", &GamePlayController::Home)
        .op("Rate", &GamePlayController::Rate)
        .op("RateGame", &GamePlayController::RateGame)
        .op("Rateclose", &GamePlayController::Rateclose)
        .op("Submit", &GamePlayController::Submit)
        .op("UselifetoContinue", &GamePlayController::UselifetoContinue)
        .op("RewardVedio", &GamePlayController::RewardVedio)
        .op("Nothanks", &GamePlayController::Nothanks)
        .op("Adclose", &GamePlayController::Adclose);
}

void GamePlayController::onEnabled() {
    // The flag is held by RacerSession and not by this component, so a new race has to clear it
    // itself.
    isGameEnded() = false;
    // The callback captures this, so the token is kept for onDisabled to end the subscription
    // before the component goes away.
    gameEndToken_ = playerBIKEControl::gameEnded.subscribe([this] { onGameEnd(); });
    coinControl::isONMagetPower() = false;
    // A heavy vehicle left ahead by the last race would otherwise keep every heavy vehicle off
    // the road for the rest of the app run.
    JustOneHeavyVechileOnScene::isHeavyVechileOnScene() = false;
}

void GamePlayController::onDisabled() {
    playerBIKEControl::gameEnded.unsubscribe(gameEndToken_);
}

void GamePlayController::onStarted() {
    if (Audio* audio = runtime().service<Audio>()) {
        // gameEndMenuActive pauses the audio, and a continue reloads the level without resuming
        // it, so the new race does that here.
        audio->setPaused(false);
    }
    instance() = this;
    count = 1;
    // onFrame saves this value before it computes a new one. Starting from the stored distance
    // means the first save writes back what was already there.
    distanceTravelled() = RacerData::getInt(RacerData::kDistanceTravelled);
    setText(daimondstext, std::to_string(RacerData::getInt(RacerData::kDaimonds)));
    // Both counts restart together, because the coins of one race are banked at several points: in
    // onGameEnd, gameEndMenuActive and onDestroyed.
    collectedCoinsCounts() = 0;
    EndScoreDisplayer::bankedCoins() = 0;
    // A camera script set by the scene wins; otherwise it is looked up on the main camera. This
    // has to come before createBike, which points the script at the new bike.
    if (bikeScript.get() == nullptr) {
        if (Camera* camera = Camera::main(world())) {
            bikeScript = camera->object().get<BIKECamera>();
        }
    }
    createBike();
    RaceServices::loadInterstitial();
}

// Creates the bike picked in the selection menu and hands it to the HUD and the follow camera,
// each only if present. Without any bike template, or if instantiating fails, it returns early and
// playerObj is left as it was.
void GamePlayController::createBike() {
    if (playerBIKEs.empty()) {
        Log::error("GamePlayController: the level has no bikes in playerBIKEs; no race");
        return;
    }
    auto index = static_cast<std::size_t>(BIKESelection::BIKEIndex());
    // The sign is tested on the original int, since a negative value turns into a huge one in the
    // unsigned cast. With five bikes, positions -1 and 5 both fall back to bike 0.
    if (BIKESelection::BIKEIndex() < 0 || index >= playerBIKEs.size()) {
        Log::errorf("GamePlayController: no bike at catalogue position {}; bike 0 races instead",
                    BIKESelection::BIKEIndex());
        index = 0;
    }
    SceneObject* bike = world().instantiate(playerBIKEs[index]);
    if (bike == nullptr) {
        return;
    }
    playerObj = bike;
    if (UIControl* hud = UIControl::Static().get()) {
        hud->playerRigidBody = bike->get<RigidBody>();
    }
    startPlayerBIKEPositionZ = bike->transform().position().z;
    if (BIKECamera* follow = bikeScript.get()) {
        follow->targetTrans = bike;
    }
}

void GamePlayController::onFrame() {
    // Held on purpose: the menu is requested in every frame of the press until the scene goes.
    const Input* input = runtime().service<Input>();
    if (input != nullptr && input->keyHeld("back")) {
        scenes().load(GameScenes::kRacerMenu);
        RaceServices::chainB(runtime());
    }
    // Saving every frame means the stored distance is at most one frame behind whenever the level
    // is left.
    RacerData::setInt(RacerData::kDistanceTravelled, distanceTravelled());
    if (SceneObject* lifeButton = uselifec.get()) {
        if (auto* button = lifeButton->get<Button>()) {
            // Checked each frame, so the button follows the stored lives and takes touches only
            // while some are left.
            button->interactable = RacerData::getInt(RacerData::kLife) != 0;
        }
    }
    showCounters();
    // The texts above show last frame's distance.
    distanceTravelled() = static_cast<int>(
        std::nearbyint((playerBIKEControl::thisPosition().z + kStartLineOffset) / kUnitsPerMetre));
}

void GamePlayController::showCounters() {
    setText(distext, std::to_string(distanceTravelled()));
    setText(coinsText, RacerText::padded(collectedCoinsCounts(), 3));
    setText(distanceText, std::to_string(distanceTravelled()) + " m");
}

void GamePlayController::onDestroyed() {
    // Leaving the level by the back key or a button ends the race too: its coins are banked.
    EndScoreDisplayer::bankRaceCoins();
}

void GamePlayController::OnGameStart() {
    // Two independent spawners: every second, and every third second as well.
    callRepeating("generateTrafficBIKEs", 1.0f, 1.0f);
    // The two overlap: calls come at seconds 1, 2, 3, 3, 4, 5, 6, 6, which makes four spawn
    // attempts in every three seconds.
    callRepeating("generateTrafficBIKEs", 3.0f, 3.0f);
}

void GamePlayController::generateTrafficBIKEs() {
    // The upper bound is exclusive, hence the + 1: k is drawn from 1 to 10 and p is one of 3, 6, 9
    // and so on up to 30.
    int p = kTrafficStride * random().range(1, kTrafficKinds + 1);
    // Avoids the same template twice running: a repeat is drawn once more, and a second repeat
    // skips this spawn. After a 12, the draws 12 and 21 spawn template 21, while 12 and 12 spawn
    // nothing.
    if (p == lastRandom) {
        p = kTrafficStride * random().range(1, kTrafficKinds + 1);
        if (p == lastRandom) {
            return;
        }
    }
    lastRandom = p;
    // Templates are indexed by p directly, so a level needs 31 entries for the highest draw, 30. A
    // shorter list only loses the draws beyond its end, each of which is logged.
    if (static_cast<std::size_t>(p) >= trafficCars.size() || trafficPositions.empty()) {
        Log::errorf(
            "GamePlayController: traffic needs {} templates and a lane; the level has {} "
            "and {}",
            p + 1, trafficCars.size(), trafficPositions.size());
        return;
    }
    const int lane = random().range(0, static_cast<int>(trafficPositions.size()) - 1);
    const float x = trafficPositions[static_cast<std::size_t>(lane)];
    const int m = random().range(kSpawnStepMin, kSpawnStepMax + 1);
    SceneObject* rider = playerObj.get();
    // Without a bike the distance ahead is measured from z = 0.
    const float z = rider != nullptr ? rider->transform().position().z : 0.0f;
    world().instantiate(trafficCars[static_cast<std::size_t>(p)],
                        {x, 0.0f, z + kSpawnBase + 10.0f * static_cast<float>(m)},
                        Quat::identity());
}

void GamePlayController::onGameEnd() {
    // The order matters: this drops the repeating spawners, and done after callLater it would drop
    // the pending menu call as well.
    cancelCalls();
    callLater("gameEndMenuActive", kOfferDelay);
    EndScoreDisplayer::bankRaceCoins();
    // Disabling also ends the game-ended subscription through onDisabled and stops the per-frame
    // work, so the distance is no longer updated or saved.
    setEnabled(false);
}

void GamePlayController::gameEndMenuActive() {
    if (Audio* audio = runtime().service<Audio>()) {
        audio->setPaused(true);
    }
    // The offer opens once per controller; a further call stops here and cannot start a second
    // countdown.
    if (fg != 0) {
        return;
    }
    fg = 1;
    // A bonus paid between the crash and now is banked with the rest.
    EndScoreDisplayer::bankRaceCoins();
    panelMove(continuePage, kOnScreen);
    startRoutine(countdown());
}

// Runs as a coroutine across frames. The wait comes before each number, so 5 appears after one
// second and 0 after six, at which point the offer leaves to the right and the game-over menu
// comes in.
Routine GamePlayController::countdown() {
    for (int i = kCountdownFrom; i >= 0; --i) {
        co_await waitSeconds(1.0);
        setText(timetext, std::to_string(i));
        if (i == 0) {
            fg1 = 1;
            panelMove(continuePage, kOffRight);
            panelMove(gameEndMenu, kOnScreen);
            RaceServices::chainB(runtime());
        }
    }
}

// Takes the step to the game-over menu at once, with the same panel moves as the end of the
// countdown.
void GamePlayController::Nothanks() {
    panelMove(continuePage, kOffRight);
    panelMove(gameEndMenu, kOnScreen);
    RaceServices::chainB(runtime());
}

void GamePlayController::UselifetoContinue() {
    // The button takes no touches without a life; a call by name still finds none to spend.
    const int lives = RacerData::getInt(RacerData::kLife);
    if (lives <= 0) {
        Log::warningf("GamePlayController: no life to continue with ({} stored)", lives);
        return;
    }
    // The spent life is stored before the reload, because the new controller reads its lives from
    // storage.
    RacerData::setInt(RacerData::kLife, lives - 1);
    reloadLevel();
}

// Loads the scene that is already active, so a continue stays on the same level whichever it is.
void GamePlayController::reloadLevel() {
    scenes().load(scenes().activeIndex());
}

// Tries three video sources in a fixed order, and the first one that is ready is shown: the
// primary video, the video network, then the secondary video. With none ready the press does
// nothing. Each branch also asks for a further video to be loaded, so that a later offer can find
// one.
void GamePlayController::RewardVedio() {
    Runtime& r = runtime();
    if (RaceServices::primaryVideoLoaded()) {
        RaceServices::showPrimaryVideo();
        RaceServices::loadSecondaryVideo();
        return;
    }
    if (RaceServices::videoNetworkReady(r, "rewardedVideo")) {
        Handle<GamePlayController> self = this;
        RaceServices::showVideo(r, "rewardedVideo", [self](ShowResult result) {
            // The level may have gone while the video played.
            if (GamePlayController* controller = self.get()) {
                controller->HandleShowResult(result);
            }
        });
        RaceServices::requestRewardVideoAd();
        RaceServices::loadSecondaryVideo();
        return;
    }
    if (RaceServices::secondaryVideoLoaded()) {
        RaceServices::showSecondaryVideo();
        reloadLevel();
        RaceServices::requestRewardVideoAd();
    }
}

// Handles results from the video network only. A skipped video reloads the level just as a
// finished one does; a failed one leaves the panels as they are.
void GamePlayController::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Log::error("The ad failed to be shown.");
            break;
        case ShowResult::Skipped:
            reloadLevel();
            Log::debug("The ad was skipped before reaching the end.");
            break;
        case ShowResult::Finished:
            reloadLevel();
            break;
    }
}

// Shared by the four Retry operations, which differ only in the level. The lines after load()
// still use this component and its panel, so they rely on the old scene staying alive until the
// call returns.
void GamePlayController::retryTo(std::string_view level) {
    scenes().load(level);
    fg1 = 0;
    distanceTravelled() = 0;
    if (Audio* audio = runtime().service<Audio>()) {
        audio->setPaused(false);
    }
    panelMove(gameEndMenu, kOffLeft);
}

void GamePlayController::Retry() {
    retryTo(GameScenes::kCity);
}

void GamePlayController::Retry1() {
    retryTo(GameScenes::kNight);
}

void GamePlayController::Retry2() {
    retryTo(GameScenes::kUrban);
}

void GamePlayController::Retry3() {
    retryTo(GameScenes::kHighway);
}

void GamePlayController::Home() {
    scenes().load(GameScenes::kHub);
    fg1 = 0;
    RaceServices::chainB(runtime());
}

// Swaps the game-over menu for the rating panel. Submit with four stars or fewer swaps them back,
// while Rateclose leaves for the racer menu.
void GamePlayController::Rate() {
    fg1 = 0;
    panelMove(gameEndMenu, kOffLeft);
    panelMove(ratepop, kOnScreen);
}

void GamePlayController::RateGame(int ratestar) {
    // The stars sit at elements 1 to 5. A rating of 2 lights the first two and darkens the other
    // three; missing elements are skipped, and the rating is still kept for Submit.
    for (int j = 1; j <= kStars; ++j) {
        if (static_cast<std::size_t>(j) < starts.size()) {
            if (SceneObject* star = starts[static_cast<std::size_t>(j)].get()) {
                star->setActive(j <= ratestar);
            }
        }
    }
    ratedStar = ratestar;
}

void GamePlayController::Rateclose() {
    scenes().load(GameScenes::kRacerMenu);
}

void GamePlayController::Submit() {
    // Only a rating of 5 stores the rate flag and opens the store page; there the rating panel
    // stays where it is.
    if (ratedStar > 4) {
        RacerData::setString(RacerData::kRate, "false");
        RaceServices::openStorePage(runtime());
        return;
    }
    Log::debug("Move rate page");
    panelMove(ratepop, kOffRight);
    panelMove(gameEndMenu, kOnScreen);
}

void GamePlayController::Adclose() {
    if (SceneObject* panel = ownfull.get()) {
        panel->setActive(false);
    }
}

// This accessor and those below return references into the current RacerSession, so an assignment
// such as distanceTravelled() = 0 changes the shared value that other classes see.
Handle<GamePlayController>& GamePlayController::instance() {
    return RacerSession::current().controller;
}

int& GamePlayController::adsCounter() {
    return RacerSession::current().adsShown;
}

int& GamePlayController::countLevelFail_1() {
    return RacerSession::current().levelFails1;
}

int& GamePlayController::countLevelFail_2() {
    return RacerSession::current().levelFails2;
}

int& GamePlayController::collectedCoinsCounts() {
    return RacerSession::current().collectedCoinsCounts;
}

int& GamePlayController::distanceTravelled() {
    return RacerSession::current().distanceTravelled;
}

bool& GamePlayController::isGameEnded() {
    return RacerSession::current().isGameEnded;
}

}  // namespace quorvik
