#pragma once

#include <string>

#include "frontend/gl/AdOverlay.h"
#include "frontend/gl/BannerOverlay.h"
#include "frontend/gl/PostEffectStage.h"
#include "frontend/gl/QuadBatch.h"
#include "frontend/gl/Renderer.h"
#include "frontend/gl/SceneTarget.h"
#include "frontend/gl/StatsOverlay.h"
#include "frontend/gl/TextCache.h"
#include "frontend/gl/TextureLibrary.h"
#include "frontend/gl/UiRenderer.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

class Window;

// The runtime's render step in the window: the world through its cameras (at the render
// scale), the UI, the test banners and a full-screen test ad that is up, and the frame-time
// overlay, into the letterboxed game area. It owns every GPU resource, so it must go (with the
// runtime's services) before the window's context does.
class SceneDrawer : public RuntimeService {
  public:
    explicit SceneDrawer(const Window& window);

    // Builds shaders, meshes, pictures and the font; false, with the reason, when one fails.
    bool init(std::string* error);

    void render(Runtime& runtime) override;

    // The share of the game area's size that the world is drawn at, from 0.5 to 1 (the
    // default): below 1 it is enlarged, filtered, onto the game area, under the UI.
    static constexpr float kSmallestScale = 0.5f;
    void setRenderScale(float scale);
    float renderScale() const { return renderScale_; }

    StatsOverlay& stats() { return stats_; }
    // Cameras' post effects run while on (the default).
    PostEffectStage& postEffects() { return postEffects_; }
    const Renderer& renderer() const { return renderer_; }
    Renderer& renderer() { return renderer_; }
    const TextCache& texts() const { return texts_; }

  private:
    // The window's frame buffer bound, drawing into the game area.
    static void onScreen(const GlArea& area);

    const Window& window_;
    TextureLibrary textures_;
    TextCache texts_;
    QuadBatch quads_;
    PostEffectStage postEffects_;
    // After the stage, whose device holds its picture.
    SceneTarget scene_;
    Renderer renderer_;
    UiRenderer ui_;
    BannerOverlay banners_;
    AdOverlay ad_;
    StatsOverlay stats_;
    float renderScale_ = 1.0f;
    bool ready_ = false;
};

}  // namespace quorvik
