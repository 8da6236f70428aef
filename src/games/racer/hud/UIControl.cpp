/*
 * Runs the race's on-screen state: it opens the tutorial when enabled, hides the pause menu when
 * the rider's gameEnded event fires, and pays and shows the near-miss bonus. The shield and magnet
 * times, the brake flag and the handle to this object live in the current RacerSession, and the
 * static accessors reach them there. The event subscription lasts from onEnabled to onDisabled.
 */
#include "racer/hud/UIControl.h"

#include "platform/core/ClassInfo.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text3D.h"
#include "racer/GamePlayController.h"
#include "racer/RacerSession.h"
#include "racer/playerBIKEControl.h"

namespace quorvik {

namespace {

// showCoinAwardMessage writes this amount as fixed text, so the two have to be changed together.
constexpr int kNearMissBonus = 10;

}  // namespace

// gameEndToken_ stays out of this list, as it is taken anew at each enable.
void UIControl::describe(ClassInfo& c) {
    c.field("UICamera", &UIControl::UICamera)
        .staticField("ShieldTime", &UIControl::ShieldTime)
        .staticField("MagnetTime", &UIControl::MagnetTime)
        .field("pauseMenu", &UIControl::pauseMenu)
        .field("gameOverMenu", &UIControl::gameOverMenu)
        .field("coinIngameCointainer", &UIControl::coinIngameCointainer)
        .field("distanceInGameContainer", &UIControl::distanceInGameContainer)
        .field("pauseButton", &UIControl::pauseButton)
        .field("NitrousUiParent", &UIControl::NitrousUiParent)
        .field("CameraChangeAngle", &UIControl::CameraChangeAngle)
        .field("buttonTex", &UIControl::buttonTex)
        .field("pauseButtonTex", &UIControl::pauseButtonTex)
        .field("brakeButtonTex", &UIControl::brakeButtonTex)
        .field("nitrousButton", &UIControl::nitrousButton)
        .field("CameraChangeAngleText", &UIControl::CameraChangeAngleText)
        .field("pauseButtonRenderer", &UIControl::pauseButtonRenderer)
        .field("brakeRenderer", &UIControl::brakeRenderer)
        .field("nitrousButtonRenderer", &UIControl::nitrousButtonRenderer)
        .field("CameraChangeAngleRenderer", &UIControl::CameraChangeAngleRenderer)
        .staticField("isBrakesOn", &UIControl::isBrakesOn)
        .field("buttonRenders", &UIControl::buttonRenders)
        .field("nitrousTransform", &UIControl::nitrousTransform)
        .field("brakeTransform", &UIControl::brakeTransform)
        .field("coinMessageText", &UIControl::coinMessageText)
        .field("messageParent", &UIControl::messageParent)
        .field("Loading", &UIControl::Loading)
        .field("GameEndMenu", &UIControl::GameEndMenu)
        .staticField("Static", &UIControl::Static)
        .field("NitrousParticle", &UIControl::NitrousParticle)
        .field("TutorialParent", &UIControl::TutorialParent)
        .field("speedoMeterNeedle", &UIControl::speedoMeterNeedle)
        .field("playerRigidBody", &UIControl::playerRigidBody)
        .field("needleRotations", &UIControl::needleRotations)
        .field("neddleIndex", &UIControl::neddleIndex)
        .op("showCoinAwardMessage", &UIControl::showCoinAwardMessage)
        .op("onGameEnd", &UIControl::onGameEnd);
}

void UIControl::onEnabled() {
    Static() = this;
    // The lambda holds a bare this, so the token is kept for onDisabled to remove it; a
    // subscription left behind could call into a destroyed object.
    gameEndToken_ = playerBIKEControl::gameEnded.subscribe([this] { onGameEnd(); });
    // Enabling the tutorial is what starts the race.
    if (SceneObject* tutorial = TutorialParent.get()) {
        tutorial->setActive(true);
    }
}

void UIControl::onDisabled() {
    playerBIKEControl::gameEnded.unsubscribe(gameEndToken_);
}

void UIControl::onGameEnd() {
    if (SceneObject* menu = pauseMenu.get()) {
        menu->setActive(false);
    }
}

void UIControl::showCoinAwardMessage() {
    // Without a message holder there is nothing to wait for, so each call pays.
    SceneObject* holder = messageParent.get();
    // The message's own slider hides it again; while it shows, further bonuses are lost.
    if (holder != nullptr && holder->activeSelf()) {
        return;
    }
    if (Text3D* text = coinMessageText.get()) {
        text->text = "+ 10";
    }
    // The bonus joins the race's collected coins, not the saved total;
    // EndScoreDisplayer::bankRaceCoins later pays it as part of what is owed. It is added even
    // when there is no label to show it.
    GamePlayController::collectedCoinsCounts() += kNearMissBonus;
    // Showing the holder is what arms the check at the top: two near misses, the second while the
    // message is up, give 10 coins and not 20.
    if (holder != nullptr) {
        holder->setActive(true);
    }
}

// Returned by reference, so an assignment through the accessor changes the session's own value.
float& UIControl::ShieldTime() {
    return RacerSession::current().shieldSeconds;
}

float& UIControl::MagnetTime() {
    return RacerSession::current().magnetSeconds;
}

bool& UIControl::isBrakesOn() {
    return RacerSession::current().isBrakesOn;
}

Handle<UIControl>& UIControl::Static() {
    return RacerSession::current().hud;
}

}  // namespace quorvik
