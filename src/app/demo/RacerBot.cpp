#include "app/demo/RacerBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "racer/playerBIKEControl.h"
#include "racer/road/trafficCar.h"

namespace quorvik {

namespace {

// What the keys do in the window: a full tilt of 0.5 g, reached at 3 g per second.
constexpr float kFullTilt = 0.5f;
constexpr float kTiltPerSecond = 3.0f;
// The lanes of the racer's road and how far ahead the bot looks.
constexpr std::array<float, 5> kLanes = {-6.4f, -3.2f, 0.0f, 3.2f, 6.4f};
constexpr float kLookAhead = 160.0f;
// A vehicle blocks a lane when its middle is this close to the lane's (half a vehicle, half a
// bike and room to spare).
constexpr float kBlockedWithin = 2.4f;
// The rider leans on the keys until it is this close to where it wants to be, judged a little
// ahead in time, the way a person lets go early.
constexpr float kAimTolerance = 0.35f;
constexpr float kLeadSeconds = 0.25f;
constexpr int kTapCooldown = 30;

ScriptedInputSource* handsOf(Runtime& runtime) {
    Input* input = runtime.service<Input>();
    return input != nullptr ? dynamic_cast<ScriptedInputSource*>(input->source()) : nullptr;
}

// The room ahead of the rider in each lane.
std::array<float, kLanes.size()> roomAhead(Runtime& runtime, const Vec3& rider) {
    std::array<float, kLanes.size()> room;
    room.fill(kLookAhead);
    for (const trafficCar* car : runtime.world().findComponents<trafficCar>(true)) {
        const Vec3 at = car->object().transform().position();
        const float ahead = at.z - rider.z;
        if (ahead < -8.0f || ahead > kLookAhead) {
            continue;
        }
        for (std::size_t lane = 0; lane < kLanes.size(); ++lane) {
            if (std::abs(at.x - kLanes[lane]) < kBlockedWithin) {
                room[lane] = std::min(room[lane], std::max(ahead, 0.0f));
            }
        }
    }
    return room;
}

}  // namespace

void RacerBot::beforeFrame(Runtime& runtime) {
    ScriptedInputSource* hands = handsOf(runtime);
    if (hands == nullptr) {
        return;
    }
    if (pressed_) {
        hands->release();
        pressed_ = false;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    const playerBIKEControl* rider = playerBIKEControl::instance().get();
    if (rider != nullptr && rider->currentState == playerBIKEControl::playerstates::playerLive) {
        steer(runtime, *hands);
        return;
    }
    if (!tapButton(runtime, *hands, "NoThanks")) {
        tapButton(runtime, *hands, "Retry");
    }
}

float RacerBot::wantedX(Runtime& runtime) const {
    const Vec3 at = playerBIKEControl::thisPosition();
    const auto room = roomAhead(runtime, at);
    // The most room wins; between lanes with the same room, the nearest. Lanes across a
    // blocked one count only as far as that one allows.
    std::size_t current = 0;
    for (std::size_t lane = 1; lane < kLanes.size(); ++lane) {
        if (std::abs(kLanes[lane] - at.x) < std::abs(kLanes[current] - at.x)) {
            current = lane;
        }
    }
    std::size_t best = current;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (std::size_t lane = 0; lane < kLanes.size(); ++lane) {
        float reachable = room[lane];
        const std::size_t lo = std::min(lane, current);
        const std::size_t hi = std::max(lane, current);
        for (std::size_t between = lo; between <= hi; ++between) {
            reachable = std::min(reachable, room[between] + 25.0f * static_cast<float>(hi - lo));
        }
        const float score = reachable - 3.0f * std::abs(kLanes[lane] - at.x);
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return kLanes[best];
}

void RacerBot::steer(Runtime& runtime, ScriptedInputSource& hands) {
    const float dt = runtime.time().frameTime();
    const playerBIKEControl* rider = playerBIKEControl::instance().get();
    const float sideSpeed =
        rider != nullptr ? 2.0f * rider->moveHorizontal * rider->turnSpeed : 0.0f;
    const float error =
        wantedX(runtime) - (playerBIKEControl::thisPosition().x + sideSpeed * kLeadSeconds);
    float target = 0.0f;
    if (error > kAimTolerance) {
        target = kFullTilt;
    } else if (error < -kAimTolerance) {
        target = -kFullTilt;
    }
    const float step = kTiltPerSecond * dt;
    tilt_ = tilt_ < target ? std::min(tilt_ + step, target) : std::max(tilt_ - step, target);
    hands.setAcceleration({tilt_, 0.0f, -std::sqrt(1.0f - tilt_ * tilt_)});
}

bool RacerBot::tapButton(Runtime& runtime, ScriptedInputSource& hands, const char* name) {
    SceneObject* button = runtime.world().find(name);
    Canvas* canvas = runtime.world().findComponent<Canvas>();
    if (button == nullptr || canvas == nullptr || button->parent() == nullptr) {
        return false;
    }
    // Only once its panel has slid onto the screen.
    if (button->parent()->transform().localPosition().length() > 1.0f) {
        return false;
    }
    hands.press(canvas->worldToScreen(button->transform().position()));
    pressed_ = true;
    cooldown_ = kTapCooldown;
    return true;
}

}  // namespace quorvik
