#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlArea.h"
#include "frontend/gl/GlEffectShaders.h"
#include "frontend/gl/GlGlossMask.h"
#include "frontend/gl/GlProgram.h"
#include "frontend/gl/GlScenePass.h"
#include "frontend/gl/GlVertexStream.h"
#include "frontend/gl/ScreenBox.h"
#include "platform/render/GraphicsDevice.h"

namespace quorvik {

// The graphics device on OpenGL. The cameras' main pass draws through GlScenePass; for post
// effects, render textures are GL textures with a frame
// buffer each (8-bit for half-float ones where the context cannot draw float colour); effect
// materials draw with the GLSL passes of GlEffectShaders, one program per pass and set of
// keywords, built on first use. "The screen" is the game area of the window's frame buffer.
// Needs the window's context for its whole life.
class GlGraphicsDevice : public GraphicsDevice {
  public:
    GlGraphicsDevice();
    ~GlGraphicsDevice() override;

    // Where the screen target draws: the game area.
    void setScreenArea(const GlArea& area) { screen_ = area; }
    // What every pass reads as "_CameraDepthTexture".
    void setCameraDepth(GLuint depth) { cameraDepth_ = depth; }
    // The camera's picture, smoothness in alpha, with every glossy surface within `glossy`:
    // passes whose result is wanted on glossy surfaces only shade those. nullptr: every pass
    // shades every pixel.
    void setCameraPicture(const RenderTexture* colour, const ScreenBox& glossy);
    // Off: every pass shades every pixel (to compare the two).
    void setGlossMasking(bool on) { glossMasking_ = on; }
    // The GL texture behind a render texture this device holds, else 0.
    GLuint textureOf(const RenderTexture& texture) const;
    // Draws `source` unchanged over `destination` (nullptr: the screen).
    void copy(RenderTexture& source, RenderTexture* destination);
    // Which targets were drawn into since forgetDrawnTargets(); 0 is the screen.
    void forgetDrawnTargets() { drawnTargets_.clear(); }
    bool drewInto(const RenderTexture* target) const;

    // The main pass's meshes, programs and pictures.
    GlScenePass& scenePass() { return scene_; }

    PictureShape pictureShape(std::string_view name) override;
    std::optional<Bounds> meshBounds(const std::string& name, bool coarse) override;
    bool hasCoarse(const std::string& name) override;
    void beginScene(const std::vector<Mat4>& instances) override { scene_.begin(instances); }
    void drawScene(const SceneDraw& draw) override { scene_.draw(draw); }
    void endScene() override { scene_.end(); }

    std::unique_ptr<EffectMaterial> makeMaterial(const Shader& shader) override;
    void setRenderTarget(RenderTexture* target) override;
    void clear(bool depth, bool colour, const Color& value) override;
    void blit(RenderTexture& source, RenderTexture* destination, EffectMaterial& material,
              int pass) override;
    void drawMesh(const Mesh& mesh, const Mat4& transform, EffectMaterial& material,
                  int pass) override;

  protected:
    std::uint32_t makePixels(const RenderTexture::Description& description) override;
    bool hasPixels(std::uint32_t handle) const override;
    void dropPixels(std::uint32_t handle) override;

  private:
    struct Pixels {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        GLuint depth = 0;  // a render buffer, when asked for
        int width = 0;
        int height = 0;
    };

    // nullptr (logged once per variant) when the pass does not build. `smallerSource`: the
    // pass draws onto the screen from a smaller picture (GlEffectShaders::kSmallerSource).
    GlProgram* programFor(const EffectMaterial& material, int pass, bool smallerSource = false);
    GlProgram* build(const std::string& key, const char* fragment, const std::string& defines);
    // The device's own pass of that name, built on first use (nullptr if it does not build).
    GlProgram* programNamed(const std::string& key, const char* fragment);
    void bindInputs(GlProgram& program, const EffectMaterial& material, RenderTexture* source);
    void draw(const float* corners, int count, GlProgram& program, const Mat4& transform);
    void drawFullScreen(GlProgram& program);
    static void deletePixels(Pixels& p);
    // For a pass wanted on glossy surfaces only: the bound target shades only those.
    bool coverTarget(const EffectMaterial& material, int pass);
    void uncoverTarget(bool covered);

    GlScenePass scene_;
    std::unordered_map<std::uint32_t, Pixels> pixels_;
    std::uint32_t nextHandle_ = 1;
    std::map<std::string, std::unique_ptr<GlProgram>> programs_;
    GlVertexStream stream_;
    GlArea screen_;
    std::uint32_t target_ = 0;
    GLuint cameraDepth_ = 0;
    std::set<std::uint32_t> drawnTargets_;
    GlGlossMask gloss_;
    bool glossMasking_ = true;
    // Without float colour (many phones' ES), half-float textures are made 8-bit.
    bool floatTargets_ = true;
    bool toldNoFloatTargets_ = false;
};

}  // namespace quorvik
