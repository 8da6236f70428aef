#pragma once

#include <memory>
#include <vector>

#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlGraphicsDevice.h"
#include "frontend/gl/ScreenBox.h"

namespace quorvik {

class Camera;
class PostEffect;
class RenderTexture;

// Runs a camera's post effects. A camera that has any draws its scene into the stage's
// targets instead of the screen, at the game area's size: colour, whose alpha holds the
// smoothness of the opaque surfaces, and depth. Then its effects run in order, each from the
// last one's result, the last one into the game area. Switched off (the window's option or
// key), every camera draws straight to the screen.
//
// Smoothness rides in the alpha because a second colour target, or a colour mask that guards
// the alpha, costs a software renderer a third more per frame in the play scene: opaque meshes
// write it, transparent meshes and particles leave it as it is (they blend their colour only),
// and the clear and the sky leave 0, so that effects find the glossy pixels by alpha alone.
class PostEffectStage {
  public:
    PostEffectStage() = default;
    PostEffectStage(const PostEffectStage&) = delete;
    PostEffectStage& operator=(const PostEffectStage&) = delete;
    ~PostEffectStage();

    // Needs the window's context.
    void init();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    // How many steps of their quality the effects give up to keep the frame's time (0: none);
    // beyond kQualitySteps they are off, as if switched off, without touching enabled().
    static constexpr int kQualitySteps = 2;
    void setQualityReduction(int steps) { reduction_ = steps; }
    int qualityReduction() const { return reduction_; }

    // Before the cameras of a frame: the effects' results go onto `screen` (the game area of
    // the window's frame buffer), and the cameras draw into `picture` (nullptr: the screen
    // itself) at `scale` times the screen's size.
    void beginFrame(const GlArea& screen, RenderTexture* picture, float scale);
    // True when the camera's scene is to go into the stage's targets, which are bound now
    // (at the size of the cameras' target this frame); false to draw it straight there.
    bool beginCamera(const Camera& camera);
    // Whether the draws that follow write their smoothness into the alpha: only opaque
    // meshes do.
    void writeSurfaces(bool on) { writingSurfaces_ = on; }
    bool writingSurfaces() const { return writingSurfaces_; }
    // Where the camera's glossy surfaces may lie (the whole picture until told).
    void setGlossyArea(const ScreenBox& area) { glossyArea_ = area; }
    // Runs the effects into the game area; the cameras' target is bound again afterwards.
    void endCamera(const Camera& camera);
    // Whether the last camera so far put its picture on the screen through its effects.
    bool reachedScreen() const { return reachedScreen_; }
    // After every camera of the frame.
    void endFrame();

    GlGraphicsDevice* device() const { return device_.get(); }

  private:
    bool fit(int width, int height);
    void releaseTargets();

    std::shared_ptr<GlGraphicsDevice> device_;
    bool enabled_ = true;
    std::vector<PostEffect*> effects_;
    GlArea screen_;
    RenderTexture* picture_ = nullptr;
    int reduction_ = 0;
    bool reachedScreen_ = false;
    std::shared_ptr<RenderTexture> colour_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    bool writingSurfaces_ = false;
    ScreenBox glossyArea_ = ScreenBox::whole();
    int width_ = 0;
    int height_ = 0;
};

}  // namespace quorvik
