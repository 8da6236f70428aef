#pragma once

#include <string>
#include <vector>

#include "drop/end/GameOverPanel.h"
#include "platform/ads/ShowResult.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/schedule/Routine.h"

namespace quorvik {

class ClassInfo;
class Collider;
class SceneObject;
class TextLabel;

// The run manager of the drop game's play scene: fills the heads-up display, starts the fall on
// the tap, counts the score, decides when the power pickup comes back, recycles platform sets
// and reacts to the ball's death: the continue offer with its countdown, the game-over panel and
// its house-ad, rating and feedback popups.
class GameManager : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The run manager of the loaded play scene.
    static Handle<GameManager>& instance();

    Handle<TextLabel> timetext;
    int score = 0;
    int countPlatform = 0;
    int activePower = 0;
    Handle<TextLabel> banana_T;
    Handle<TextLabel> score_T;
    Handle<TextLabel> life_T;
    Handle<SceneObject> tapToPlay;
    Handle<TextLabel> life_text;
    Handle<SceneObject> player;
    Handle<SceneObject> powerObj;
    Handle<SceneObject> tweenBg;
    Handle<SceneObject> tweenScore;
    Handle<SceneObject> tweenContinue;
    Handle<SceneObject> tweenHome;
    Handle<SceneObject> tweenRate;
    Handle<SceneObject> tweenRetry;
    Handle<SceneObject> powerEffect;
    Handle<SceneObject> powerProgress;
    Handle<SceneObject> continuePage;
    int fg = 0;
    Handle<SceneObject> crackParticles;
    Handle<SceneObject> showOwnAd;
    Handle<SceneObject> ratePopUp;
    Handle<SceneObject> feedBackPopUp;
    std::vector<Handle<SceneObject>> Stars;
    std::string filledStar;
    std::string emptyStar;

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;

    // The tap-to-play overlay: starts the fall.
    void TapToPlay();
    // Home on the game-over panel: to the hub.
    void Home();
    void Retry();
    // Called by the ball on death.
    void GameOver();
    // Called by the ball every `activePower` rings: the pickup shows or hides at random.
    void SetPowerEnable();
    // Refreshes lives and bananas after a reward.
    void UpdateScores();
    // Recycles the platform set that owns `other`.
    void ResetPlatform(Collider& other);

    // --- the continue offer ---
    // The watch-video button: a rewarded video that ends in a fresh run, or a fresh run at once
    // when no network has one ready.
    void Watchvideo();
    // The video network's result of the continue video.
    void HandleShowResult(ShowResult result);
    // The same by the result's name ("Failed", "Skipped", "Finished"), for calls by name.
    void HandleShowResultNamed(std::string result);
    // The decline button: the page leaves and the game-over panel comes in.
    void Nothanks();
    // Continue with a life: spends one and waits for the tap where the ball died.
    void ContinueDeTweenGameOver();

    // --- the game-over panel and its popups ---
    void TweenGameOver();
    void DeTweenGameOver();
    void TweenOwnAd();
    void DetweenOwnAd();
    void TweenRate();
    void DetweenRate();
    void TweenFeedBack();
    void DetweenFeedBack();
    // A star control, with its number 1 to 5.
    void OnClickStars(int getRateNum);
    // The rating popup's confirm: the store page for more than 3 stars, else the feedback popup.
    void OnClickRate();
    // Marks the game rated and opens the store page.
    void RateGame();
    // Opens the store page.
    void Rate();

  private:
    // Completion of the game-over panel's exit animation.
    void DeathParticles();
    void drainPowerBar();
    Routine countdown();
    void slideContinuePage(bool onScreen);
    void writeGameOverLines();
    void reloadCurrentScene();
    GameOverPanel::Pieces panelPieces() const;

    // Stars chosen last in the rating popup; 0 until one is chosen.
    int ratedGame = 0;
    // A continue with a life was taken in this scene load: the countdown must not bring the
    // panel back over the resumed run, and a later death brings the panel in by itself.
    bool continuedWithLife_ = false;
};

}  // namespace quorvik
