/*
 * Rides the player's bike, collects pickups and plays out the crash. While the rider is live, each
 * frame first updates the nitrous effects and then steers, sets the body's velocity and keeps it
 * between the side limits. Trigger contacts take coins, magnets and nitrous; a collision with
 * traffic calls crash, which ends the game and switches the state so that riding stops. After
 * that, frames only run the fall animation when isbikefalldown is set. The rider handle, speed
 * multiplier and position live in the session, where the rest of the game reads them.
 */
#include "racer/playerBIKEControl.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "racer/GamePlayController.h"
#include "racer/RacerData.h"
#include "racer/RacerSession.h"
#include "racer/hud/BIKECamera.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/hud/SoundController.h"
#include "racer/hud/UIControl.h"
#include "shared/audio/EffectSound.h"

namespace quorvik {

namespace {

// Tilt beyond this (in g) is eased back towards it, slightly, every frame.
constexpr float kTiltDeadBand = 0.1f;
// The part of the excess tilt removed in a frame is the frame time divided by this, so a larger
// value eases more slowly.
constexpr float kTiltEaseSeconds = 6.0f;
constexpr float kSteerScale = 0.3f;
constexpr float kSideSpeedScale = 2.0f;
constexpr float kLeanBlend = 0.1f;
constexpr float kInstantNitrous = 30.0f;
constexpr int kNeedleNormal = 0;
constexpr int kNeedleBraking = 1;
constexpr int kNeedleNitrous = 2;
constexpr Vec3 kCrashShake{1.0f, 1.0f, 1.0f};
constexpr float kCrashShakeSeconds = 0.6f;
constexpr float kVehicleSpinDegrees = 25.0f;
constexpr float kGroundDelay = 0.3f;

// A substring test, so numbered or cloned names such as "Magnet(Clone)" still match.
bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

void setActive(const Handle<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) {
        o->setActive(active);
    }
}

// Writes the stored count to the controller's label, and does nothing when the controller or its
// label is absent.
void showDiamonds() {
    GamePlayController* controller = GamePlayController::instance().get();
    TextLabel* label = controller != nullptr ? controller->daimondstext.get() : nullptr;
    if (label != nullptr) {
        label->text = std::to_string(RacerData::getInt(RacerData::kDaimonds));
    }
}

}  // namespace

void playerBIKEControl::describe(ClassInfo& c) {
    c.field("moveHorizontal", &playerBIKEControl::moveHorizontal)
        .field("obstacleclip", &playerBIKEControl::obstacleclip)
        .field("diamondsound", &playerBIKEControl::diamondsound)
        .field("myaudio", &playerBIKEControl::myaudio)
        .field("obstaclepart", &playerBIKEControl::obstaclepart)
        .field("obstaclepart1", &playerBIKEControl::obstaclepart1)
        .field("partcleeffect", &playerBIKEControl::partcleeffect)
        .field("daimonds", &playerBIKEControl::daimonds)
        .field("turnSpeed", &playerBIKEControl::turnSpeed)
        .field("carSpeed", &playerBIKEControl::carSpeed)
        .field("tilt", &playerBIKEControl::tilt)
        .field("limits", &playerBIKEControl::limits)
        .field("carBody", &playerBIKEControl::carBody)
        .field("wheelObjs", &playerBIKEControl::wheelObjs)
        .field("wheelSpeed", &playerBIKEControl::wheelSpeed)
        .field("magnetPowerTime", &playerBIKEControl::magnetPowerTime)
        .field("nextFire", &playerBIKEControl::nextFire)
        .field("thisTrans", &playerBIKEControl::thisTrans)
        .field("particleParent", &playerBIKEControl::particleParent)
        .field("frontAnchor", &playerBIKEControl::frontAnchor)
        .field("backAnchor", &playerBIKEControl::backAnchor)
        .field("isbikefalldown", &playerBIKEControl::isbikefalldown)
        .field("Back_RotationTarget", &playerBIKEControl::Back_RotationTarget)
        .field("back_currentRotation", &playerBIKEControl::back_currentRotation)
        .field("brakeSpeed", &playerBIKEControl::brakeSpeed)
        .field("bikeScript", &playerBIKEControl::bikeScript)
        .field("mainCamera", &playerBIKEControl::mainCamera)
        .field("currentState", &playerBIKEControl::currentState)
        .field("rotateDir", &playerBIKEControl::rotateDir)
        .field("isUsingNitrous", &playerBIKEControl::isUsingNitrous)
        .staticField("instance", &playerBIKEControl::instance)
        .staticField("isDoubleSpeed", &playerBIKEControl::isDoubleSpeed)
        .staticField("thisPosition", &playerBIKEControl::thisPosition)
        .op("switchoffmagnet", &playerBIKEControl::switchoffmagnet)
        .op("EndMagnetPower", &playerBIKEControl::EndMagnetPower)
        .op("bringBikeToGround", &playerBIKEControl::bringBikeToGround);
}

RigidBody* playerBIKEControl::body() const {
    return object().get<RigidBody>();
}

void playerBIKEControl::onEnabled() {
    // Three chances in eight to be thrown to the right.
    rotateDir = random().range(-4, 4) > 0 ? 1.0f : -1.0f;
    thisTrans = &object();
    // Published at once: the race's distance and the traffic clean-up read it before this
    // rider's first frame, and would otherwise see the last race's (or the origin's) place.
    thisPosition() = transform().position();
    mainCamera = Camera::main(world());
    findEffect();
    // The multiplier belongs to the session and outlives the rider, so a boost left from an
    // earlier race is cleared here.
    isDoubleSpeed() = 1.0f;
    if (Camera* camera = mainCamera.get()) {
        bikeScript = camera->object().get<BIKECamera>();
    }
    // The camera must be told whom to follow each time a rider is enabled; without a main camera
    // or a BIKECamera on it, this is skipped.
    if (BIKECamera* follow = bikeScript.get()) {
        follow->targetTrans = &object();
    }
}

// The rider's own object is tested too. An inactive child is skipped with everything below it, and
// when nothing matches, particleParent keeps the value it had.
void playerBIKEControl::findEffect() {
    // Depth first through the active objects; the last match wins.
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        if (contains(o.name(), "Effect")) {
            particleParent = &o;
        }
        for (SceneObject* child : o.children()) {
            if (child->activeSelf()) {
                walk(*child);
            }
        }
    };
    walk(object());
}

void playerBIKEControl::onStarted() {
    instance() = this;
    showDiamonds();
    // Loads the running count that takeCoin raises and writes back. Without this, the first coin
    // would overwrite the stored total with a count that left out earlier diamonds.
    daimonds = RacerData::getInt(RacerData::kDaimonds);
    myaudio = object().get<AudioSource>();
}

// nitrousLook must run before movementStep: both set the needle, and braking has to win. With
// nitrous on and the brakes held, the index goes to 2 and then to 1.
void playerBIKEControl::onFrame() {
    if (currentState == playerstates::playerLive) {
        nitrousLook();
        movementStep();
    } else if (isbikefalldown) {
        crashFall();
        // Cleared after the fall starts so that it runs once per request; bringBikeToGround sets
        // it again for the second stage.
        isbikefalldown = false;
    }
}

// Turns the rear anchor a tenth of the remaining way to its target each frame, so about 35% of the
// angle is left after ten frames. The target is set further down, so a change shows from the next
// frame on.
void playerBIKEControl::nitrousLook() {
    if (SceneObject* anchor = backAnchor.get()) {
        anchor->transform().setLocalRotation(
            Quat::slerp(anchor->transform().localRotation(), back_currentRotation, kLeanBlend));
    }
    UIControl* hud = UIControl::Static().get();
    // The exact comparison works because normal speed is set as the literal 1.0f in onEnabled and
    // in crash; any other multiplier counts as nitrous.
    if (isDoubleSpeed() == 1.0f) {
        setActive(particleParent, false);
        back_currentRotation = Quat::identity();
        isUsingNitrous = false;
        if (hud != nullptr) {
            setActive(hud->NitrousParticle, false);
            hud->neddleIndex = kNeedleNormal;
        }
        return;
    }
    setActive(particleParent, true);
    SoundController* sounds = SoundController::Static().get();
    if (sounds != nullptr) {
        EffectSound::enable(sounds->boostAudioControl.get());
    }
    if (hud != nullptr) {
        hud->neddleIndex = kNeedleNitrous;
        setActive(hud->NitrousParticle, true);
    }
    isUsingNitrous = true;
    back_currentRotation = Back_RotationTarget;
}

float playerBIKEControl::steeringInput() {
    const Input* input = runtime().service<Input>();
    float a = input != nullptr ? input->acceleration().x : 0.0f;
    const float ease = std::min(1.0f, time().frameTime() / kTiltEaseSeconds);
    if (a < -kTiltDeadBand) {
        a += (-kTiltDeadBand - a) * ease;
    } else if (a > kTiltDeadBand) {
        a += (kTiltDeadBand - a) * ease;
    }
    return kSteerScale * a;
}

// Publishes the position, reads brakes and tilt, turns the wheels and then moves the body. The
// published position is the one from before this step's move.
void playerBIKEControl::movementStep() {
    thisPosition() = transform().position();
    UIControl* hud = UIControl::Static().get();
    if (UIControl::isBrakesOn()) {
        // Used as a divisor of the forward speed, so braking halves it at once and leaves the
        // sideways speed alone.
        brakeSpeed = 2.0f;
        if (hud != nullptr) {
            hud->neddleIndex = kNeedleBraking;
        }
        if (SoundController* sounds = SoundController::Static().get()) {
            sounds->playBrakeSound();
        }
    } else {
        brakeSpeed = 1.0f;
    }
    moveHorizontal = steeringInput();
    const float spin = -(wheelSpeed * time().frameTime());
    for (const Handle<SceneObject>& wheel : wheelObjs) {
        if (SceneObject* w = wheel.get()) {
            w->transform().rotate(Vec3::right(), spin, Space::Self);
        }
    }
    RigidBody* rb = body();
    // Checked before limits[0] and limits[1] are read. The flag keeps the error to one log line
    // instead of one per frame.
    if (rb == nullptr || limits.size() < 2) {
        if (!warnedTemplate_) {
            warnedTemplate_ = true;
            Log::errorf(
                "playerBIKEControl on \"{}\": the bike needs a rigid body and two limits "
                "(it has {}); it cannot ride",
                object().name(), limits.size());
        }
        return;
    }
    // turnSpeed scales both directions. With moveHorizontal 0.15, carSpeed 10, no boost, brakes on
    // and turnSpeed 3, the velocity is 0.9 sideways and 15 forward.
    rb->setVelocity(
        Vec3{kSideSpeedScale * moveHorizontal, 0.0f, carSpeed * isDoubleSpeed() / brakeSpeed} *
        turnSpeed);
    const Vec3 at = rb->position();
    // Holds the bike between the side limits and at height 0. limits[0] must not be greater than
    // limits[1], as std::clamp requires.
    rb->setPosition({std::clamp(at.x, limits[0], limits[1]), 0.0f, at.z});
    // The lean follows the sideways velocity: the rider's body takes it as its second angle, and
    // the visible model takes the opposite value as its third.
    const float lean = rb->velocity().x * tilt;
    rb->setRotation(Quat::fromEuler(0.0f, lean, 0.0f));
    if (SceneObject* bodyModel = carBody.get()) {
        bodyModel->transform().setRotation(Quat::fromEuler(0.0f, 0.0f, -lean));
    }
}

// Coins are recognised by tag, the other pickups by object name. Each branch returns or ends after
// one pickup, so an object counts as one kind at most.
void playerBIKEControl::onTriggerBegin(Collider& other) {
    SceneObject& o = other.object();
    if (contains(o.tag(), "coin")) {
        takeCoin(other);
        return;
    }
    SoundController* sounds = SoundController::Static().get();
    if (contains(o.name(), "Magnet")) {
        world().destroy(o);
        switchOnMagnetPower.raise();
        // The call is made by name, so the text must stay the same as the op registered in
        // describe. Each stored magnet upgrade adds one second: a base of 10 with 3 upgrades lasts
        // 13.
        callLater("EndMagnetPower",
                  magnetPowerTime + static_cast<float>(RacerData::getInt(RacerData::kMagnetCount)));
        if (sounds != nullptr) {
            sounds->PlayPowerPickUp();
        }
        return;
    }
    if (contains(o.name(), "InstantNitrous")) {
        world().destroy(o);
        // The charge is added to the shared count even when no meter exists; the meter only needs
        // telling to redraw.
        NitrousIndicator::NitrousCount() += kInstantNitrous;
        if (NitrousIndicator* meter = NitrousIndicator::Static().get()) {
            meter->UpdateNitrousDisplay();
        }
        if (sounds != nullptr) {
            sounds->PlayPowerPickUp();
        }
    }
}

void playerBIKEControl::takeCoin(Collider& coin) {
    // A disabled collider marks a coin that was already taken, so it is not counted or stored
    // twice.
    if (!coin.enabled()) {
        return;
    }
    world().instantiate(partcleeffect, transform().position(), transform().rotation());
    EffectSound::playOnce(myaudio.get(), diamondsound);
    daimonds = saturatingAdd(daimonds, 1);
    // Stored at once, so a diamond is kept even when the race is abandoned right after (the
    // frame's end commits it).
    RacerData::setInt(RacerData::kDaimonds, daimonds);
    showDiamonds();
    Log::debugf("daimonds {}", daimonds);
    // Off at once so that a second report in the same step cannot take it again.
    coin.setEnabled(false);
    world().destroy(coin);
    // Kept apart from the stored diamond total: this counter belongs to GamePlayController and is
    // not written to RacerData here.
    GamePlayController::collectedCoinsCounts() =
        saturatingAdd(GamePlayController::collectedCoinsCounts(), 1);
}

void playerBIKEControl::onCollisionBegin(const Collision& collision) {
    // Without a collider there is no vehicle to identify, so the contact is ignored.
    if (collision.collider == nullptr) {
        return;
    }
    SceneObject& vehicle = collision.object();
    const std::string tag = vehicle.tag();
    if (contains(tag, "trafficCar")) {
        crash(vehicle, obstaclepart);
    }
    if (contains(tag, "trafficCar1")) {
        crash(vehicle, obstaclepart1);
    }
}

// Stops the bike, ends the game and sends the hit vehicle spinning. The speed fields are zeroed
// along with the body's velocity, and nothing here restores them, so this rider does not ride on
// afterwards.
void playerBIKEControl::crash(SceneObject& vehicle, const TemplateRef& effect) {
    EffectSound::playOnce(myaudio.get(), obstacleclip);
    world().instantiate(effect, transform().position(), transform().rotation());
    carSpeed = 0.0f;
    wheelSpeed = 0.0f;
    turnSpeed = 0.0f;
    RigidBody* rb = body();
    if (rb != nullptr) {
        rb->setVelocity(Vec3::zero());
    }
    isDoubleSpeed() = 1.0f;
    // Set before the event is raised, so listeners that check the flag already see the game as
    // ended.
    GamePlayController::isGameEnded() = true;
    gameEnded.raise();
    if (Camera* camera = mainCamera.get()) {
        Tweens::run(TweenRequest::shakePosition(camera->object(), kCrashShake, kCrashShakeSeconds));
    }
    if (rb != nullptr) {
        rb->freezeAll();
    }
    vehicle.sendMessage("StopCar", {}, false);
    // The upper bound is excluded, so r is -1, 0 or 1 and the vehicle turns by -25, 0 or 25
    // degrees over one second.
    const int r = random().range(-1, 2);
    Tweens::run(TweenRequest::rotateWorld(
        vehicle, {0.0f, kVehicleSpinDegrees * static_cast<float>(r), 0.0f}, 1.0f));
    // From here on onFrame skips nitrousLook and movementStep, so neither sets a new velocity or
    // changes isUsingNitrous.
    currentState = playerstates::Playerdead;
    // With its own collider off, the fallen bike stops taking part in further contacts.
    if (Collider* own = object().get<Collider>()) {
        own->setEnabled(false);
    }
}

// Throws the rear anchor, not the rider's own object, to the side chosen by rotateDir in
// onEnabled. Without an anchor there is no fall animation.
void playerBIKEControl::crashFall() {
    SceneObject* anchor = backAnchor.get();
    if (anchor == nullptr) {
        return;
    }
    const Vec3 p = transform().position();
    // Still holds the value from the last live frame, although crash has already reset the
    // multiplier. A boosted crash goes up first and is brought down later; an ordinary one falls
    // sideways at once.
    if (isUsingNitrous) {
        Tweens::run(TweenRequest::rotateWorld(*anchor, {180.0f * rotateDir, 0.0f, 0.0f}, 1.0f));
        Tweens::run(
            TweenRequest::moveWorld(*anchor, p + Vec3{10.0f * rotateDir, 15.0f, 40.0f}, 2.0f));
        callLater("bringBikeToGround", kGroundDelay);
        return;
    }
    Tweens::run(
        TweenRequest::rotateWorld(*anchor, {0.0f, 50.0f * rotateDir, 70.0f * rotateDir}, 1.0f));
    Tweens::run(TweenRequest::moveWorld(*anchor, p + Vec3{10.0f * rotateDir, 0.0f, 40.0f}, 2.0f));
}

void playerBIKEControl::bringBikeToGround() {
    if (SceneObject* anchor = backAnchor.get()) {
        const Vec3 p = transform().position();
        Tweens::run(
            TweenRequest::moveWorld(*anchor, p + Vec3{0.0f, 90.0f * rotateDir, 60.0f}, 1.5f));
    }
    // Asks onFrame for one more crashFall. Clearing isUsingNitrous sends that call down the
    // ordinary branch; otherwise it would throw the bike up and schedule this method again without
    // end.
    isbikefalldown = true;
    isUsingNitrous = false;
}

void playerBIKEControl::switchoffmagnet() {
    switchOFFMagnetPower.raise();
}

// The delayed end of a magnet pickup, called by name from onTriggerBegin; it raises the same event
// as switchoffmagnet.
void playerBIKEControl::EndMagnetPower() {
    switchOFFMagnetPower.raise();
}

Handle<playerBIKEControl>& playerBIKEControl::instance() {
    return RacerSession::current().rider;
}

// A factor on the forward speed, where 1.0 is normal; it is returned by reference so that other
// code can start or stop a boost.
float& playerBIKEControl::isDoubleSpeed() {
    return RacerSession::current().isDoubleSpeed;
}

Vec3& playerBIKEControl::thisPosition() {
    return RacerSession::current().thisPosition;
}

}  // namespace quorvik
