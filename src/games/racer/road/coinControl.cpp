/*
 * Handles a coin's trigger box during the magnet and its flight to the rider. Between onEnabled
 * and onDisabled it listens to three rider events: magnet on enlarges the box, magnet off restores
 * it, and game end destroys the coin. The magnet flag lives in the session, so a coin enabled
 * later can read it. While moveToPlayer is set, onFrame closes in on the rider; once the coin's z
 * is below the rider's, it adds nitrous if there is room, plays the sound and destroys the coin.
 */
#include "racer/road/coinControl.h"

#include "platform/core/ClassInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/World.h"
#include "racer/RacerSession.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/hud/SoundController.h"
#include "racer/playerBIKEControl.h"

namespace quorvik {

namespace {

constexpr Vec3 kMagnetBox{9.0f, 9.0f, 9.0f};
constexpr float kFlyStepPerFrame = 2.0f;
constexpr float kFlyingCoinNitrous = 0.3f;
constexpr float kFullCharge = 100.0f;

}  // namespace

void coinControl::describe(ClassInfo& c) {
    c.field("coinSpeed", &coinControl::coinSpeed)
        .field("coinTrans", &coinControl::coinTrans)
        .staticField("turnCount", &coinControl::turnCount)
        .field("box", &coinControl::box)
        .field("originalScale", &coinControl::originalScale)
        .staticField("isONMagetPower", &coinControl::isONMagetPower)
        .field("moveToPlayer", &coinControl::moveToPlayer)
        .field("moveToCoinTarget", &coinControl::moveToCoinTarget)
        .field("isAwaredNitrous", &coinControl::isAwaredNitrous)
        .field("reduceTozero", &coinControl::reduceTozero)
        .field("thisTrans", &coinControl::thisTrans)
        .op("resetSize", &coinControl::resetSize)
        .op("onMagenetPower", &coinControl::onMagenetPower)
        .op("offMagenetPower", &coinControl::offMagenetPower)
        .op("onGameEnd", &coinControl::onGameEnd);
}

void coinControl::onEnabled() {
    thisTrans = &object();
    box = object().get<BoxCollider>();
    if (BoxCollider* b = box.get()) {
        // Read before the magnet check below: onMagenetPower enlarges the box, and resetSize would
        // otherwise put back the enlarged size.
        originalScale = b->size();
    }
    onToken_ = playerBIKEControl::switchOnMagnetPower.subscribe([this] { onMagenetPower(); });
    offToken_ = playerBIKEControl::switchOFFMagnetPower.subscribe([this] { offMagenetPower(); });
    endToken_ = playerBIKEControl::gameEnded.subscribe([this] { onGameEnd(); });
    // Coins that come on during a magnet get the large box too.
    if (isONMagetPower()) {
        onMagenetPower();
    }
}

void coinControl::onDisabled() {
    // The callbacks capture this coin's address, so they must be gone before the coin is.
    playerBIKEControl::switchOnMagnetPower.unsubscribe(onToken_);
    playerBIKEControl::switchOFFMagnetPower.unsubscribe(offToken_);
    playerBIKEControl::gameEnded.unsubscribe(endToken_);
}

void coinControl::onStarted() {
    coinTrans = &object();
}

void coinControl::onMagenetPower() {
    isONMagetPower() = true;
    if (BoxCollider* b = box.get()) {
        b->setSize(kMagnetBox);
    }
}

void coinControl::offMagenetPower() {
    isONMagetPower() = false;
    resetSize();
}

void coinControl::resetSize() {
    if (BoxCollider* b = box.get()) {
        b->setSize(originalScale);
    }
}

void coinControl::onGameEnd() {
    world().destroy(object());
}

void coinControl::onFrame() {
    if (!moveToPlayer) {
        return;
    }
    const Vec3 at = transform().position();
    const Vec3 toRider = playerBIKEControl::thisPosition() - at;
    // Per frame on purpose, like the other flying pieces of the road.
    const float step = kFlyStepPerFrame * playerBIKEControl::isDoubleSpeed();
    const float distance = toRider.length();
    // Moves along the straight line by at most one step: 8 units away with a step of 2, it covers
    // a quarter of the gap. Within one step it lands on the rider, which also keeps a zero
    // distance out of the division.
    transform().setPosition(distance <= step ? playerBIKEControl::thisPosition()
                                             : at + toRider * (step / distance));
    // A coin that has just landed on the rider has an equal z and is not yet collected; that
    // happens once the rider has moved further along z.
    if (transform().position().z < playerBIKEControl::thisPosition().z) {
        // Cleared so the reward is not paid again if another frame runs before the destruction
        // takes effect.
        moveToPlayer = false;
        if (NitrousIndicator::NitrousCount() < kFullCharge) {
            NitrousIndicator::NitrousCount() += kFlyingCoinNitrous;
        }
        if (SoundController* sounds = SoundController::Static().get()) {
            sounds->playCoinHit();
        }
        world().destroy(object());
    }
}

int& coinControl::turnCount() {
    return RacerSession::current().coinTurns;
}

bool& coinControl::isONMagetPower() {
    return RacerSession::current().isONMagetPower;
}

}  // namespace quorvik
