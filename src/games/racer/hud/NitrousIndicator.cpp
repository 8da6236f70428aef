/*
 * Burns down the session's nitrous charge while isNitrousOn is set, and holds the rider's speed
 * multiplier up meanwhile. onEnabled loads the charge from the saved data and onFrame drains it.
 * Both finish in UpdateNitrousDisplay, which ends the burn when the charge is spent and writes the
 * count.
 */
#include "racer/hud/NitrousIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ClassInfo.h"
#include "platform/render/Material.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/Text3D.h"
#include "racer/RacerData.h"
#include "racer/RacerSession.h"
#include "racer/RacerText.h"
#include "racer/playerBIKEControl.h"

namespace quorvik {

namespace {

constexpr float kBurnMultiplier = 1.8f;
// The burn ends at 1 rather than 0, so a race that starts with a charge of 1 or less has it
// switched off in onEnabled already.
constexpr float kSpentCharge = 1.0f;
constexpr float kFullCharge = 100.0f;
constexpr int kDigits = 3;

}  // namespace

void NitrousIndicator::describe(ClassInfo& c) {
    c.field("progress", &NitrousIndicator::progress)
        .field("countDown", &NitrousIndicator::countDown)
        .field("tittleText", &NitrousIndicator::tittleText)
        .staticField("Static", &NitrousIndicator::Static)
        .field("startColor", &NitrousIndicator::startColor)
        .field("endColor", &NitrousIndicator::endColor)
        .field("scaler", &NitrousIndicator::scaler)
        .staticField("NitrousCount", &NitrousIndicator::NitrousCount)
        .field("nitrousDecrementSpeed", &NitrousIndicator::nitrousDecrementSpeed)
        .field("isNitrousOn", &NitrousIndicator::isNitrousOn)
        .field("barScaler", &NitrousIndicator::barScaler)
        .op("UpdateNitrousDisplay", &NitrousIndicator::UpdateNitrousDisplay);
}

void NitrousIndicator::onEnabled() {
    // Every race starts from the bought charge; what a race burns or picks up is not kept.
    NitrousCount() = static_cast<float>(RacerData::getInt(RacerData::kNitrousCount));
    Static() = this;
    UpdateNitrousDisplay();
}

void NitrousIndicator::onFrame() {
    if (!isNitrousOn) {
        return;
    }
    // Set before the update below, so that on the frame the charge runs out the reset to 1 comes
    // last and stands.
    playerBIKEControl::isDoubleSpeed() = kBurnMultiplier;
    // At 20 a second, a frame of 0.05 seconds takes a charge of 50 to 49; a charge of 120 drops to
    // 119 and is then cut to 100.
    NitrousCount() =
        std::clamp(NitrousCount() - nitrousDecrementSpeed * time().frameTime(), 0.0f, kFullCharge);
    UpdateNitrousDisplay();
}

void NitrousIndicator::UpdateNitrousDisplay() {
    if (NitrousCount() <= kSpentCharge) {
        isNitrousOn = false;
        playerBIKEControl::isDoubleSpeed() = 1.0f;
    }
    if (Text3D* text = countDown.get()) {
        text->text = RacerText::padded(static_cast<long>(std::nearbyint(NitrousCount())), kDigits);
    }
}

Handle<NitrousIndicator>& NitrousIndicator::Static() {
    return RacerSession::current().nitrousMeter;
}

float& NitrousIndicator::NitrousCount() {
    return RacerSession::current().NitrousCount;
}

}  // namespace quorvik
