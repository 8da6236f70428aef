/*
 * Moves the ball by hand while playerFall is set: the frame step drops and turns it, slides the
 * tube's textures and recolours them, and trigger contacts are sorted by tag. A few fields link
 * the two: isInPower decides whether a solid segment kills, and powerSpeed adds to the fall.
 * Labels, effects and the game-over step go through the scene's GameManager, lasting values
 * through GameData. Colour steps and the end of power mode come as calls by name, so those names
 * must match the ones registered in describe().
 */
#include "drop/run/PlayerController.h"

#include <algorithm>
#include <numbers>
#include <string_view>

#include "drop/DropSession.h"
#include "drop/GameData.h"
#include "drop/menu/AudioManager.h"
#include "drop/run/GameManager.h"
#include "drop/run/MouseDrag.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

namespace {

constexpr float kMaxFallSpeed = 50.0f;
constexpr float kPowerSpeed = 50.0f;
constexpr float kPowerDecayPerFrame = 0.2f;
constexpr float kPowerSeconds = 5.0f;
// Highest colour index, so the cycle has five steps, 0 to 4.
constexpr int kLastColour = 4;
constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr const char* kGlowColor = "_GlowColor";
constexpr const char* kGlowTexture = "_GlowTex";
constexpr const char* kMainTexture = "_MainTex";

bool inScene(const Behaviour& b, std::string_view name) {
    return GameScenes::isActive(b.scenes(), name);
}

MeshRenderer* rendererOf(Collider& collider) {
    return collider.object().get<MeshRenderer>();
}

}  // namespace

void PlayerController::describe(ClassInfo& c) {
    c.staticField("agent", &PlayerController::agent)
        .field("fallGravety", &PlayerController::fallGravety)
        .field("JumpVal", &PlayerController::JumpVal)
        .field("powerSpeed", &PlayerController::powerSpeed)
        .field("playerFall", &PlayerController::playerFall)
        .field("isInPower", &PlayerController::isInPower)
        .field("AnimBananaScore", &PlayerController::AnimBananaScore)
        .field("jumpAnim", &PlayerController::jumpAnim)
        .field("circleTube", &PlayerController::circleTube)
        .field("obsticleMaterial", &PlayerController::obsticleMaterial)
        .field("startColor", &PlayerController::startColor)
        .field("endColor", &PlayerController::endColor)
        .field("opsiteColor", &PlayerController::opsiteColor)
        .field("timee", &PlayerController::timee)
        .field("mColor", &PlayerController::mColor)
        .field("moveUV", &PlayerController::moveUV)
        .op("SetOffPower", &PlayerController::SetOffPower)
        .op("changeColor", &PlayerController::changeColor);
}

void PlayerController::onStarted() {
    agent() = this;
    // In the menu the choice of visible model is left alone.
    if (!inScene(*this, GameScenes::kDropMenu)) {
        if (SceneObject* model = currentModel()) {
            model->setActive(true);
        }
    }
    // timee serves twice: it is handed to this repeating call, and tint() uses it as the blend
    // weight, so changing it affects both.
    callRepeating("changeColor", 1.0f, timee);
}

void PlayerController::changeColor() {
    // Wraps after the last colour: 3 goes to 4, and 4 goes to 0.
    mColor = mColor + 1 > kLastColour ? 0 : mColor + 1;
}

SceneObject* PlayerController::currentModel() const {
    // The stored player number is used directly as a child index, so the order of the models under
    // the ball matters. Callers test the result for null.
    return object().child(static_cast<std::size_t>(GameData::GetPlayingPlayer()));
}

void PlayerController::onFrame() {
    // Stops everything below at once, so a dead or waiting ball neither moves nor changes the
    // tube.
    if (!playerFall) {
        return;
    }
    fall();
    playJump();
    if (JumpVal < 20.0f) {
        moveUV += 0.005f;
    } else if (JumpVal > 20.0f && JumpVal < 40.0f) {
        moveUV += 0.007f;
    } else {
        moveUV += 0.009f;
    }
    if (inScene(*this, GameScenes::kDropPlay)) {
        if (MouseDrag* drag = MouseDrag::instance().get()) {
            // roty is in radians per second: 1.0 over a 0.02 s frame is 0.02 rad, or about 1.15
            // degrees. The pivot is the ball's own position, so this step turns it without
            // shifting it.
            const float degrees = drag->roty * time().frameTime() * kRadiansToDegrees;
            transform().rotateAround(transform().position(), Vec3::up(), degrees);
        }
        scrollTube();
    }
    tint();
}

void PlayerController::fall() {
    // Per frame, not per second: the fall speeds up faster at a higher frame rate.
    JumpVal = std::min(JumpVal + fallGravety, kMaxFallSpeed);
    // An exact test on purpose: the speed passes just below zero and keeps falling (slowing
    // the ball) until power mode is switched off.
    if (powerSpeed != 0.0f) {
        // Taken off before the move, so a fresh boost of 50 adds 49.8 in its first frame. At 60
        // frames per second it is used up after about 250 frames, some 4.2 s, shortly before the 5
        // s call to SetOffPower().
        powerSpeed -= kPowerDecayPerFrame;
        moveUV += 0.01f;
    }
    Vec3 p = transform().position();
    p.y -= (JumpVal + powerSpeed) * time().frameTime();
    transform().setPosition(p);
}

void PlayerController::playJump() {
    if (JumpVal <= 0.0f || !jumpAnim) {
        return;
    }
    // Cleared before the model is looked up, so one request gives at most one trigger, even if no
    // model or animator is found.
    jumpAnim = false;
    SceneObject* model = inScene(*this, GameScenes::kDropMenu) ? object().child(0) : currentModel();
    if (model == nullptr) {
        return;
    }
    if (auto* animator = model->get<Animator>()) {
        animator->setTrigger("jump");
    }
}

void PlayerController::scrollTube() {
    SceneObject* tube = circleTube.get();
    MeshRenderer* renderer = tube != nullptr ? tube->get<MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
        return;
    }
    // At high speed the texture also slides sideways.
    const Vec2 offset = JumpVal < 20.0f ? Vec2{0.0f, -moveUV} : Vec2{moveUV, -moveUV};
    Material& material = renderer->material();
    // Both textures get the same offset, which keeps the glow in step with the main picture.
    material.setTextureOffset(kGlowTexture, offset);
    material.setTextureOffset(kMainTexture, offset);
}

void PlayerController::tint() {
    const auto index = static_cast<std::size_t>(mColor);
    // A colour step beyond either list keeps the previous tint; with three colours in a list,
    // steps 3 and 4 change nothing.
    if (index >= endColor.size() || index >= opsiteColor.size()) {
        return;
    }
    // A fixed weight, not a fade over time: a timee of 1 or more gives the target colour outright,
    // 0.25 a quarter of the way from startColor.
    const float blend = std::clamp(timee, 0.0f, 1.0f);
    if (SceneObject* tube = circleTube.get()) {
        if (auto* renderer = tube->get<MeshRenderer>()) {
            renderer->material().setColor(kGlowColor,
                                          Color::lerp(startColor, endColor[index], blend));
        }
    }
    if (obsticleMaterial != nullptr) {
        obsticleMaterial->setColor(kGlowColor, Color::lerp(startColor, opsiteColor[index], blend));
    }
}

void PlayerController::onTriggerBegin(Collider& other) {
    SceneObject& hit = other.object();
    if (hit.compareTag("Save")) {
        MeshRenderer* renderer = rendererOf(other);
        // A gap is a segment whose renderer is off: the ball falls through it.
        if (renderer != nullptr && renderer->enabled() && isInPower != 1 &&
            diedOn_.get() != &other) {
            // Recorded before die(), so a repeated contact with this same collider does not kill
            // again. Other segments stay deadly.
            diedOn_ = &other;
            die();
        }
    }
    if (hit.compareTag("score")) {
        passRing();
    }
    if (hit.compareTag("Power")) {
        takePower(other);
    }
    if (hit.compareTag("Banana")) {
        takeBanana(other);
    }
}

void PlayerController::onTriggerEnd(Collider& other) {
    // Only a fall leaves the segment: the ball's model going to sleep at the death also ends
    // the contact, and the segment must stay harmless past that.
    if (playerFall && diedOn_.get() == &other) {
        // From here on the same segment can kill again.
        diedOn_ = {};
    }
}

void PlayerController::die() {
    if (Device* device = runtime().service<Device>()) {
        device->vibrate();
    }
    GameManager* manager = GameManager::instance().get();
    if (manager != nullptr) {
        if (SceneObject* particles = manager->crackParticles.get()) {
            particles->setActive(true);
        }
    }
    if (SceneObject* model = currentModel()) {
        model->setActive(false);
    }
    if (manager != nullptr) {
        manager->GameOver();
    }
    // Halts the frame step where the ball died, with or without a manager. JumpVal is not reset
    // here.
    playerFall = false;
    if (AudioManager* audio = AudioManager::instance.get()) {
        AudioManager::playEffect(audio->crashSound);
    }
}

void PlayerController::passRing() {
    GameManager* manager = GameManager::instance().get();
    if (manager == nullptr) {
        return;
    }
    manager->score += 1;
    manager->countPlatform += 1;
    // Raised first, then compared: with activePower at 3, the third ring resets the count to 0 and
    // asks for the pickup.
    if (manager->countPlatform == manager->activePower) {
        manager->countPlatform = 0;
        manager->SetPowerEnable();
    }
    if (TextLabel* label = manager->score_T.get()) {
        label->text = std::to_string(manager->score);
    }
    // Stored the moment it is beaten, ring by ring.
    if (GameData::GetBestScore() < manager->score) {
        GameData::SetBestScore(manager->score);
    }
}

void PlayerController::takePower(Collider& other) {
    // From now on solid "Save" segments do not kill, until SetOffPower() clears this.
    isInPower = 1;
    powerSpeed = kPowerSpeed;
    if (GameManager* manager = GameManager::instance().get()) {
        if (SceneObject* effect = manager->powerEffect.get()) {
            effect->setActive(true);
        }
        if (SceneObject* bar = manager->powerProgress.get()) {
            bar->setActive(true);
            // The fill has to be the bar's second child; it starts each power mode full.
            if (SceneObject* fill = bar->child(1)) {
                if (auto* image = fill->get<Image>()) {
                    image->setFillAmount(1.0f);
                }
            }
        }
    }
    // The collider sits on a child of the pickup, so the parent is switched off to hide the whole
    // of it.
    if (SceneObject* pickup = other.object().parent()) {
        pickup->setActive(false);
    }
    callLater("SetOffPower", kPowerSeconds);
    if (AudioManager* audio = AudioManager::instance.get()) {
        AudioManager::playEffect(audio->powerSound);
    }
}

void PlayerController::takeBanana(Collider& other) {
    // Saturating, so a count near the integer limit stops there instead of wrapping to a negative
    // one.
    GameData::SetBanana(saturatingAdd(GameData::GetBanana(), 5));
    if (GameManager* manager = GameManager::instance().get()) {
        if (TextLabel* label = manager->banana_T.get()) {
            label->text = std::to_string(GameData::GetBanana());
        }
    }
    // The banana stays active, so that a set recycle shows it again.
    if (MeshRenderer* renderer = rendererOf(other)) {
        renderer->setEnabled(false);
    }
    // The collider goes off along with the picture, otherwise the invisible banana could be
    // collected again.
    if (auto* box = other.object().get<BoxCollider>()) {
        box->setEnabled(false);
    }
    showBananaPopup();
    if (AudioManager* audio = AudioManager::instance.get()) {
        AudioManager::playEffect(audio->dimondSound);
    }
}

void PlayerController::showBananaPopup() {
    SceneObject* popup = world().instantiate(AnimBananaScore, Vec3::zero(), Quat::identity());
    if (popup == nullptr) {
        return;
    }
    if (Canvas* canvas = world().findComponent<Canvas>()) {
        popup->setParent(&canvas->object(), false);
        placeBananaPopup(*popup, *canvas);
    }
    if (SceneObject* label = popup->child(0)) {
        if (auto* text = label->get<TextLabel>()) {
            text->text = "+5";
        }
    }
    // Without a banana label the target is the popup's own position, so the move below leads
    // nowhere but the popup still grows and shrinks.
    Vec3 counter = popup->transform().position();
    if (GameManager* manager = GameManager::instance().get()) {
        if (TextLabel* label = manager->banana_T.get()) {
            counter = label->object().transform().position();
        }
    }
    // The three tweens overlap: growth from 0 to 0.5 s, flight from 0.5 to 1.5 s, shrinking from
    // 1.0 to 1.3 s. The popup is thus gone from view before the flight ends, and the removal at 2
    // s comes after all of them.
    Tweens::run(TweenRequest::scaleLocal(*popup, Vec3::one(), 0.5f).setEase("easeOutSine"));
    Tweens::run(TweenRequest::moveWorld(*popup, counter, 1.0f).setDelay(0.5f).setEase("spring"));
    Tweens::run(TweenRequest::scaleLocal(*popup, Vec3::zero(), 0.3f).setDelay(1.0f));
    world().destroy(*popup, 2.0f);
}

void PlayerController::placeBananaPopup(SceneObject& popup, const Canvas& canvas) {
    // First on the canvas, so that the heads-up display and every page and overlay lie over it.
    popup.setSiblingIndex(0);
    // It rises where the banana was taken, at the ball, and whole on the screen.
    const Camera* camera = Camera::main(world());
    const SceneObject* model = currentModel();
    if (camera == nullptr || model == nullptr) {
        return;
    }
    const Vec3 seen = camera->worldToScreenPoint(model->transform().position());
    // A point at or behind the camera has no usable screen position, so the popup stays where it
    // is.
    if (seen.z <= 0.0f) {
        return;
    }
    const auto* rect = popup.get<UiRect>();
    // Without a rectangle the half size is zero, and only the popup's centre is kept on the
    // screen.
    const Vec2 half = rect != nullptr ? rect->size * 0.5f : Vec2{};
    const Vec3 low = canvas.screenToCanvas({0.0f, 0.0f});
    const Vec3 high = canvas.screenToCanvas(Screen::sizeOf(runtime()));
    const auto inside = [](float v, float lo, float hi) {
        // With edges at -540 and 540 and a half width of 100, the centre is held within -440 to
        // 440, so 500 becomes 440. A half width of 600 turns the limits round to 60 and -60, which
        // std::clamp does not allow, so the midpoint 0 is taken.
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f;
    };
    const Vec3 at = canvas.screenToCanvas({seen.x, seen.y});
    popup.transform().setLocalPosition({inside(at.x, low.x + half.x, high.x - half.x),
                                        inside(at.y, low.y + half.y, high.y - half.y), 0.0f});
}

void PlayerController::SetOffPower() {
    isInPower = 0;
    GameManager* manager = GameManager::instance().get();
    if (manager != nullptr) {
        if (SceneObject* effect = manager->powerEffect.get()) {
            effect->setActive(false);
        }
    }
    if (SceneObject* model = currentModel()) {
        // Puts the model back to its fixed facing, whatever turn it had during power mode.
        model->transform().setLocalEulerAngles({0.0f, -180.0f, 0.0f});
    }
    if (manager != nullptr) {
        if (SceneObject* bar = manager->powerProgress.get()) {
            bar->setActive(false);
        }
    }
    // Must be exactly zero, because fall() goes on draining any other value and so slows the ball
    // further.
    powerSpeed = 0.0f;
}

Handle<PlayerController>& PlayerController::agent() {
    // Held by the session rather than the ball; the ball of a newly loaded scene replaces it in
    // onStarted().
    return DropSession::current().ball;
}

}  // namespace quorvik
