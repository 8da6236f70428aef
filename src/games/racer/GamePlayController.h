#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/schedule/Routine.h"

namespace quorvik {

class BIKECamera;
class ClassInfo;
class SceneObject;
class Text3D;
class TextLabel;
enum class ShowResult;

// The race controller of a racer level: creates the chosen bike, spawns traffic ahead of the
// rider once the race starts, counts the distance in metres, and on the crash freezes, offers a
// continue (a life or a video) with a countdown from 5 to 0, then brings in the end menu with
// retry, home and rating.
class GamePlayController : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    int fg1 = 0;
    Vec3 playerlastposition;
    int breakForloop = 0;
    Handle<SceneObject> uselifec;
    Handle<SceneObject> ratepop;
    Handle<TextLabel> timetext;
    // 1 once the continue offer has been shown in this race.
    int fg = 0;
    int levelFail = 0;
    int gameover = 0;
    Handle<SceneObject> ownfull;
    Handle<SceneObject> continuePage;
    int count = 0;
    Handle<TextLabel> distext;
    Handle<TextLabel> daimondstext;
    // Only the entries at 3, 6, ..., 30 are drawn.
    std::vector<TemplateRef> trafficCars;
    std::vector<Handle<SceneObject>> roadBlocks;
    std::vector<Handle<SceneObject>> vlcCans;
    std::vector<Handle<SceneObject>> sideTres;
    std::vector<Handle<SceneObject>> coinsParent;
    std::vector<Handle<SceneObject>> powerPickups;
    // One bike per catalogue position.
    std::vector<TemplateRef> playerBIKEs;
    Handle<SceneObject> playerObj;
    Handle<SceneObject> gameEndMenu;
    Handle<Text3D> coinsText;
    Handle<Text3D> distanceText;
    Handle<Text3D> gameOverTxt;
    float startPlayerBIKEPositionZ = 0.0f;
    Handle<BIKECamera> bikeScript;
    // Lane x positions; the last entry never gets traffic.
    std::vector<float> trafficPositions;
    int lastRandom = 0;
    // Entries 1 to 5 are the rating stars.
    std::vector<Handle<SceneObject>> starts;
    int ratedStar = 0;

    static Handle<GamePlayController>& instance();
    static int& adsCounter();
    static int& countLevelFail_1();
    static int& countLevelFail_2();
    static int& collectedCoinsCounts();
    static int& distanceTravelled();
    static bool& isGameEnded();

    void onEnabled() override;
    void onDisabled() override;
    void onStarted() override;
    void onFrame() override;
    void onDestroyed() override;

    void OnGameStart();
    void generateTrafficBIKEs();
    void onGameEnd();
    void gameEndMenuActive();
    void Retry();
    void Retry1();
    void Retry2();
    void Retry3();
    void Home();
    void Rate();
    void RateGame(int ratestar);
    void Rateclose();
    void Submit();
    void UselifetoContinue();
    void RewardVedio();
    void Nothanks();
    void Adclose();
    void HandleShowResult(ShowResult result);

  private:
    void createBike();
    void showCounters();
    void retryTo(std::string_view level);
    void reloadLevel();
    Routine countdown();

    Event<>::Token gameEndToken_ = 0;
};

}  // namespace quorvik
