#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Collider;
class SceneObject;
class TextLabel;

// The run manager of the drop game's play scene: fills the heads-up display, starts the fall on
// the tap, counts the score, decides when the power pickup comes back, recycles platform sets
// and reacts to the ball's death.
class GameManager : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The run manager of the loaded play scene.
    static inline Handle<GameManager> instance;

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
    Handle<SceneObject> ratedGame;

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

  private:
    // Completion of the game-over panel's exit animation.
    void DeathParticles();
    void drainPowerBar();
};

}  // namespace quorvik
