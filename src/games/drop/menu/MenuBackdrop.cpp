/*
 * Hands the tube's spin to TubeBackdrop and steps the render settings' fog through a list of
 * colours.
 */
#include "drop/menu/MenuBackdrop.h"

#include "drop/menu/MenuElements.h"
#include "drop/menu/TubeBackdrop.h"
#include "platform/render/RenderSettings.h"

namespace quorvik {

namespace {

constexpr int kLastFogColour = 4;

}  // namespace

void MenuBackdrop::step(float frameTime) {
    TubeBackdrop::step(circle_Tube.get(), platformRotateSpeed, frameTime, uv);
}

void MenuBackdrop::changeColor(RenderSettings* settings) {
    // The index advances before it is read: from 0 the first call applies entry 1, and 4 wraps to
    // 0.
    mColor = mColor + 1 > kLastFogColour ? 0 : mColor + 1;
    const Color* colour = MenuElements::entry(endColor, mColor, "endColor");
    if (colour == nullptr || settings == nullptr) {
        return;
    }
    settings->fogColor = *colour;
    settings->fogEnabled = true;
}

}  // namespace quorvik
