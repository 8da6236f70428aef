/*
 * Keeps one off-screen picture and reuses it from frame to frame while its size holds. begin
 * chooses the frame's target and end gives the window back, with `drawing_` carrying the choice
 * between them.
 */
#include "frontend/gl/SceneTarget.h"

#include <algorithm>
#include <cmath>

#include "frontend/gl/GlGraphicsDevice.h"
#include "platform/core/Log.h"
#include "platform/render/RenderTexture.h"

namespace quorvik {

SceneTarget::~SceneTarget() = default;

// 333 pixels at 0.5 give 166.5, rounded to 167; a side of 0 still gives 1.
int SceneTarget::scaledSide(int side, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(side) * scale)));
}

bool SceneTarget::fit(GlGraphicsDevice& device, int width, int height) {
    if (picture_ != nullptr && picture_->width() == width && picture_->height() == height &&
        device.isCreated(*picture_)) {
        return true;
    }
    RenderTexture::Description d;
    d.width = width;
    d.height = height;
    // The cameras that draw without post effects need a depth buffer of their own here.
    d.depthBits = 24;
    d.filter = TextureFilter::Bilinear;
    picture_ = std::make_shared<RenderTexture>(d);
    if (device.create(*picture_)) {
        return true;
    }
    // With no picture kept, the next scaled frame tries again, though the warning is logged only
    // once.
    picture_.reset();
    if (!toldFailure_) {
        Log::warning("The smaller picture of the world cannot be made; it is drawn at full size");
        toldFailure_ = true;
    }
    return false;
}

void SceneTarget::begin(GlGraphicsDevice& device, const GlArea& gameArea, float scale) {
    // Cleared first, so both early returns leave picture() null and scale() at 1.
    drawing_ = false;
    device.setScreenArea(gameArea);
    if (scale >= 1.0f) {
        return;
    }
    const int width = scaledSide(gameArea.width, scale);
    const int height = scaledSide(gameArea.height, scale);
    if (!fit(device, width, height)) {
        return;
    }
    scale_ = scale;
    drawing_ = true;
    device.setRenderTarget(picture_.get());
}

void SceneTarget::end(GlGraphicsDevice& device, bool onScreenAlready) {
    if (!drawing_) {
        return;
    }
    // Copying after the effects reached the screen would paint over their result.
    if (!onScreenAlready) {
        device.copy(*picture_, nullptr);
    }
    device.setRenderTarget(nullptr);
    drawing_ = false;
}

}  // namespace quorvik
