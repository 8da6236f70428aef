/*
 * Runs one round of the drop game's play scene by passing state between the saved GameData, the
 * display and the ball. Creation publishes the shared `instance` and fills the labels; each frame
 * then polls the back key and drains the power bar. The remaining methods are entry points for the
 * ball and the interface. The ball is reached through PlayerController::agent, and TapToPlay sets
 * the playerFall flag on it that CameraController also waits for. Scene changes go through
 * scenes(), by build index or by name.
 */
#include "drop/run/GameManager.h"

#include <string>

#include "drop/run/PlayerController.h"
#include "drop/run/RingController.h"
#include "platform/core/ClassInfo.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "profile/GameData.h"
#include "services/AdChains.h"

namespace quorvik {

namespace {

// Power mode lasts 5 s; the bar drains at this rate per second of game time.
constexpr float kPowerBarDrainPerSecond = 0.2f;
// How far below its present place a platform set is moved when it is recycled.
constexpr float kRecycleDrop = 200.0f;
constexpr float kFallSpeedAfterTap = 9.0f;
constexpr float kContinueSlideSeconds = 0.4f;
// Loaded by build index: the drop game's menu and the hub.
constexpr int kMenuScene = 7;
constexpr int kHubScene = 9;

// An empty handle is skipped, so a scene may leave a label unassigned without stopping the rest of
// the display from being filled.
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

// The strings are the names each field and operation is registered under, separate from the C++
// identifiers, so renaming a member does not rename its entry. ResetPlatform takes a collider and
// is not registered here.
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
        .op("DeathParticles", &GameManager::DeathParticles);
}

// The life count goes to two labels, life_text and life_T, either of which may be unassigned. The
// scene name stored here is the same one Retry loads.
void GameManager::onCreated() {
    GameData::currentScene = "GamePlay";
    instance = this;
    setText(life_text, std::to_string(GameData::GetLife()));
    setText(banana_T, std::to_string(GameData::GetBanana()));
    setText(life_T, std::to_string(GameData::GetLife()));
    setActive(powerObj, true);
}

// Claims the shared handle again, so if another manager was created in between, this one takes it
// back when it starts.
void GameManager::onStarted() {
    instance = this;
}

void GameManager::onFrame() {
    // A held test on purpose: the menu is requested on every frame of the press until the scene
    // changes.
    const Input* input = runtime().service<Input>();
    if (input != nullptr && input->keyHeld("back")) {
        scenes().load(kMenuScene);
        AdChains::chainA(runtime());
    }
    drainPowerBar();
}

void GameManager::drainPowerBar() {
    PlayerController* ball = PlayerController::agent.get();
    SceneObject* bar = powerProgress.get();
    // The bar moves only while isInPower is exactly 1. Its fill image must be on the second child
    // (index 1); a bar built otherwise is left alone.
    if (ball == nullptr || ball->isInPower != 1 || bar == nullptr || bar->child(1) == nullptr) {
        return;
    }
    if (Image* fill = bar->child(1)->get<Image>()) {
        // Scaling by the frame time keeps the drain independent of the frame rate: a 0.02 s frame
        // takes 0.2 * 0.02 = 0.004, so a full bar goes from 1.0 to 0.996. Only the picture changes
        // here; isInPower is not touched.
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

// The collider must sit on the set's root object, because that object is the one moved and the one
// whose ring segments are recoloured.
void GameManager::ResetPlatform(Collider& other) {
    SceneObject& set = other.object();
    for (RingController* segment : set.getInChildren<RingController>()) {
        segment->SetColour();
    }
    Vec3 p = set.transform().position();
    // The drop is relative, so a set can be recycled again and again: from y = -40 it goes to
    // -240, then to -440.
    p.y -= kRecycleDrop;
    set.transform().setPosition(p);
    // Every collected banana of the scene shows again, not only this set's.
    world().forEachActive([](SceneObject& o) {
        // Bananas are recognised by this exact object name, so one named differently would stay
        // hidden after it was collected.
        if (o.name() != "banana_coin") {
            return;
        }
        // Picture and collider are switched back on separately, and an object that lacks one of
        // them still gets the other.
        if (auto* r = o.get<MeshRenderer>()) {
            r->setEnabled(true);
        }
        if (auto* box = o.get<BoxCollider>()) {
            box->setEnabled(true);
        }
    });
}

void GameManager::GameOver() {
    // `fg` lets the continue page slide in only on the first call, since nothing here sets it back
    // to 0. The score lines below are still rewritten on later calls.
    if (fg == 0) {
        fg = 1;
        if (SceneObject* page = continuePage.get()) {
            Tweens::run(TweenRequest::moveLocal(*page, Vec3::zero(), kContinueSlideSeconds)
                            .setEase("spring"));
        }
    }
    // The texts go to the panel's children by position, 1 for the score and 2 for the best, so
    // reordering them in the scene would swap or lose the lines. The best score is only read here,
    // so a new record has to be stored in GameData before this call to appear.
    if (SceneObject* panel = tweenScore.get()) {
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
}

// Hides the overlay even when there is no ball. With one, it ends the waiting state and sets the
// starting speed in the same call, so the ball does not begin its fall with an old JumpVal.
void GameManager::TapToPlay() {
    setActive(tapToPlay, false);
    if (PlayerController* ball = PlayerController::agent.get()) {
        ball->jumpAnim = false;
        ball->playerFall = true;
        ball->JumpVal = kFallSpeedAfterTap;
    }
}

void GameManager::Home() {
    scenes().load(kHubScene);
    AdChains::chainA(runtime());
}

// Loads the play scene afresh by name; unlike Home, it starts no ad chain.
void GameManager::Retry() {
    scenes().load("GamePlay");
}

// Hides the crack particles rather than starting them, whatever the name suggests.
void GameManager::DeathParticles() {
    setActive(crackParticles, false);
}

}  // namespace quorvik
