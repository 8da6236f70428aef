/*
 * Acts on trigger events from colliders whose tag contains "Player". The enter handler stores
 * where the rider came in and raises the shared nitrous count before it asks the meter to refresh;
 * the exit handler measures from that stored point.
 */
#include "racer/road/CloseCall.h"

#include <string>

#include "platform/core/ClassInfo.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/hud/UIControl.h"

namespace quorvik {

namespace {

constexpr float kFullCharge = 100.0f;
constexpr float kPassLength = 20.0f;

bool isRider(const Collider& c) {
    return c.object().tag().find("Player") != std::string::npos;
}

}  // namespace

void CloseCall::describe(ClassInfo& c) {
    c.field("entrancePoint", &CloseCall::entrancePoint);
}

void CloseCall::onTriggerBegin(Collider& other) {
    if (!isRider(other)) {
        return;
    }
    entrancePoint = other.object().transform().position();
    if (NitrousIndicator::NitrousCount() < kFullCharge) {
        NitrousIndicator::NitrousCount() += 1.0f;
    }
    if (NitrousIndicator* meter = NitrousIndicator::Static().get()) {
        meter->UpdateNitrousDisplay();
    }
}

void CloseCall::onTriggerEnd(Collider& other) {
    if (!isRider(other)) {
        return;
    }
    // Straight-line distance from entry to exit: in at z 100 and out at z 121 on the same line is
    // 21 and pays, exactly 20 does not.
    if (Vec3::distance(other.object().transform().position(), entrancePoint) > kPassLength) {
        if (UIControl* hud = UIControl::Static().get()) {
            hud->showCoinAwardMessage();
        }
    }
}

}  // namespace quorvik
