#include "app/demo/DropBot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "drop/run/GameManager.h"
#include "drop/run/MouseDrag.h"
#include "drop/run/PlayerController.h"
#include "drop/run/RingController.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace quorvik {

namespace {

// The most the bot turns the ball in one frame, and how far off a gap's middle it may pass.
constexpr float kMaxTurnPerFrame = 7.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// How far off a gap's middle the novice is content to pass.
constexpr float kNoviceToleranceDegrees = 4.0f;
// The pointer is lifted and put back in the middle before it reaches the screen's edge.
constexpr float kEdgeShare = 0.15f;
// How far below a ring the ball must be before the bot looks at the next one (the ball's
// radius and half the ring's thickness, with room to spare).
constexpr float kPassedMargin = 0.7f;
// Frames to wait after a tap before the next one, so that screens can change.
constexpr int kTapCooldown = 20;

float headingOf(const Vec3& v) {
    return std::atan2(v.x, v.z) * kRadToDeg;
}

float wrap(float degrees) {
    while (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    while (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

SceneObject* activeModel(const PlayerController& ball) {
    for (SceneObject* child : ball.object().children()) {
        if (child->activeSelf() && child->name().starts_with("Character")) {
            return child;
        }
    }
    return nullptr;
}

bool isGap(const RingController& segment) {
    const auto* renderer = segment.object().get<MeshRenderer>();
    return renderer == nullptr || !renderer->enabled();
}

}  // namespace

DropBot::DropBot(Skill skill, std::uint64_t seed) {
    if (skill == Skill::Novice) {
        novice_.emplace(seed);
    }
}

ScriptedInputSource* DropBot::hands(Runtime& runtime) {
    Input* input = runtime.service<Input>();
    return input != nullptr ? dynamic_cast<ScriptedInputSource*>(input->source()) : nullptr;
}

void DropBot::beforeFrame(Runtime& runtime) {
    ScriptedInputSource* h = hands(runtime);
    PlayerController* ball = PlayerController::agent().get();
    GameManager* manager = GameManager::instance().get();
    if (h == nullptr || ball == nullptr || manager == nullptr) {
        return;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        if (hand_ != Hand::Up) {
            h->release();
            hand_ = Hand::Up;
        }
        return;
    }
    if (ball->playerFall) {
        steer(runtime, *h);
        return;
    }
    if (novice_) {
        novice_->rest();
    }
    if (hand_ != Hand::Up) {
        h->release();
        hand_ = Hand::Up;
        return;
    }
    const SceneObject* overlay = manager->tapToPlay.get();
    if (overlay != nullptr && overlay->activeInHierarchy()) {
        tapAt(*h, Screen::sizeOf(runtime) * 0.5f);
        return;
    }
    // After a death: decline the offer, then Retry on the game-over panel once it is in view.
    if (!tapButton(runtime, *h, "Retry")) {
        tapButton(runtime, *h, "NoThanks");
    }
}

void DropBot::tapAt(ScriptedInputSource& h, const Vec2& at) {
    h.press(at);
    hand_ = Hand::Pressing;
    cooldown_ = kTapCooldown;
}

bool DropBot::tapButton(Runtime& runtime, ScriptedInputSource& h, const char* name) {
    SceneObject* button = runtime.world().find(name);
    const Canvas* canvas = button != nullptr ? button->getInParent<Canvas>() : nullptr;
    if (canvas == nullptr) {
        return false;
    }
    // Only a button that stands on the screen: pages wait off screen until they slide in.
    const Vec2 at = canvas->worldToScreen(button->transform().position());
    const Vec2 screen = Screen::sizeOf(runtime);
    if (at.x < 0.0f || at.y < 0.0f || at.x > screen.x || at.y > screen.y) {
        return false;
    }
    tapAt(h, at);
    return true;
}

float DropBot::wantedTurn(Runtime& runtime) {
    const PlayerController* ball = PlayerController::agent().get();
    const SceneObject* model = ball != nullptr ? activeModel(*ball) : nullptr;
    if (model == nullptr) {
        return 0.0f;
    }
    const Vec3 at = model->transform().position();
    // The ring to pass next: the highest one the ball has not yet fully fallen through.
    float& ringY = ringY_;
    ringY = -std::numeric_limits<float>::infinity();
    segments_.clear();
    for (const RingController* s : runtime.world().findComponents<RingController>(true)) {
        const float y = s->object().transform().position().y;
        segments_.push_back({s, y});
        if (y < at.y + kPassedMargin && y > ringY) {
            ringY = y;
        }
    }
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Segment& s : segments_) {
        if (std::abs(s.y - ringY) > 0.01f || !isGap(*s.segment)) {
            continue;
        }
        const float turn =
            wrap(headingOf(s.segment->object().transform().forward()) - headingOf(at));
        if (std::abs(turn) < bestDistance) {
            bestDistance = std::abs(turn);
            best = turn;
        }
    }
    return best;
}

float DropBot::handMove(Runtime& runtime, float turn,
                        const std::function<float(float)>& pixelsFor) {
    if (novice_) {
        return novice_->step(pixelsFor(turn), std::abs(pixelsFor(kNoviceToleranceDegrees)), ringY_,
                             runtime.time().sinceStart(), runtime.time().frameTime(),
                             Screen::sizeOf(runtime).x);
    }
    return pixelsFor(std::clamp(turn, -kMaxTurnPerFrame, kMaxTurnPerFrame));
}

void DropBot::steer(Runtime& runtime, ScriptedInputSource& h) {
    const Vec2 screen = Screen::sizeOf(runtime);
    const Vec2 middle = screen * 0.5f;
    if (hand_ == Hand::Up) {
        h.press(middle);
        hand_ = Hand::Pressing;
        return;
    }
    hand_ = Hand::Holding;
    const MouseDrag* drag = MouseDrag::instance().get();
    const float dt = runtime.time().frameTime();
    if (drag == nullptr || drag->rotateSpeed == 0.0f || dt <= 0.0f) {
        return;
    }
    // The ball turns by -"Mouse X" x rotateSpeed x frame time degrees; "Mouse X" is the move in
    // pixels of a 1080-wide screen times 0.1 times the axis's frame factor.
    const float factor = Input::axisFrameFactor(runtime.time().unscaledFrameTime());
    const auto pixelsFor = [&](float turn) {
        const float mouseX = -turn / (drag->rotateSpeed * dt);
        return mouseX / Input::kAxisScale * screen.x / Input::kAxisReferenceWidth / factor;
    };
    const float dx = handMove(runtime, wantedTurn(runtime), pixelsFor);
    const Vec2 next{h.position().x + dx, h.position().y};
    if (next.x < screen.x * kEdgeShare || next.x > screen.x * (1.0f - kEdgeShare)) {
        h.release();
        hand_ = Hand::Up;
        return;
    }
    h.moveTo(next);
}

}  // namespace quorvik
