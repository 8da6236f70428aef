/*
 * Draws one frame: the world first, through a target that may be smaller than the game area, then
 * world texts, UI, ads and the stats as quads on top. The post-effect stage supplies the graphics
 * device that the scene target and the renderer share. Within a frame the target's begin, the
 * renderer's draw and the target's end must keep that order, and nothing is drawn until init has
 * succeeded.
 */
#include "frontend/gl/SceneDrawer.h"

#include <algorithm>

#include "frontend/Window.h"
#include "frontend/gl/GlApi.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSandbox.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

SceneDrawer::SceneDrawer(const Window& window) : window_(window), ui_(textures_, texts_, quads_) {}

bool SceneDrawer::init(std::string* error) {
    textures_.load();
    postEffects_.init();
    GlGraphicsDevice& device = *postEffects_.device();
    device.scenePass().setPictures(textures_);
    renderer_.setDevice(device);
    renderer_.setPostEffects(&postEffects_);
    // The chain stops at the first step that fails, so no later step can overwrite its reason in
    // `error`.
    ready_ = texts_.open(error) && quads_.init(error) && device.scenePass().init(error);
    return ready_;
}

// Out-of-range scales are pulled in: 0.3 becomes 0.5 and 1.5 becomes 1.
void SceneDrawer::setRenderScale(float scale) {
    renderScale_ = std::clamp(scale, kSmallestScale, 1.0f);
}

void SceneDrawer::onScreen(const GlArea& area) {
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
}

void SceneDrawer::render(Runtime& runtime) {
    if (!ready_) {
        return;
    }
    const Letterbox area = window_.gameArea();
    const Vec2 size{static_cast<float>(area.width), static_cast<float>(area.height)};
    // glClear obeys the scissor box, so a box left on would keep the bars from being cleared.
    glDisable(GL_SCISSOR_TEST);
    if (area.width != window_.drawableWidth() || area.height != window_.drawableHeight()) {
        // The letterbox bars.
        glViewport(0, 0, window_.drawableWidth(), window_.drawableHeight());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const GlArea screen{area.x, area.y, area.width, area.height};
    onScreen(screen);

    GlGraphicsDevice& device = *postEffects_.device();
    scene_.begin(device, screen, renderScale_);
    // Read after begin, which falls back to 1 when the smaller picture cannot be made; the effects
    // and the stats then get the scale really in use.
    const float drawnScale = scene_.scale();
    postEffects_.beginFrame(screen, scene_.picture(), drawnScale);
    renderer_.draw(runtime);
    // Leaves the window's frame buffer bound, drawing into the game area, for the UI.
    scene_.end(device, postEffects_.reachedScreen());
    postEffects_.endFrame();

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    quads_.begin(size);
    ui_.drawWorldTexts(runtime);
    ui_.draw(runtime);
    if (auto* ads = runtime.service<AdNetworks>()) {
        if (AdSandbox* sandbox = ads->sandbox()) {
            banners_.draw(sandbox->banners(), size, quads_, textures_, ui_);
            if (const auto showing = sandbox->showing()) {
                ad_.draw(*showing, size, quads_, textures_, ui_);
            }
        }
    }
    if (stats_.visible()) {
        stats_.draw(size, drawnScale, quads_, textures_, ui_);
    }
    // Flushed while the scissor is still on, so the last quads stay clipped to the game area.
    quads_.flush();
    glDisable(GL_SCISSOR_TEST);
    texts_.endFrame();
}

}  // namespace quorvik
