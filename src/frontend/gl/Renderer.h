#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlMesh.h"
#include "frontend/gl/GlProgram.h"
#include "frontend/gl/GlStreamBuffer.h"
#include "frontend/gl/MeshLibrary.h"
#include "frontend/gl/ParticleSystem.h"
#include "frontend/gl/ScreenBox.h"
#include "frontend/gl/TextureLibrary.h"
#include "platform/math/Bounds.h"
#include "platform/math/Mat4.h"

namespace quorvik {

class Camera;
class Material;
class PostEffectStage;
class MeshRenderer;
class RenderSettings;
class Runtime;
class World;

// Draws the render model: every running camera in draw order, each with its background colour
// or the scene's skybox gradient, the mesh renderers it sees (one instanced call per mesh and
// material), lit by the scene's first light, with exponential fog, and the particles. Glow
// materials add their glow colour (through their glow texture) and a rim of it, so the tube and
// the rings shine. A UI face (a picture with a kept border) on a mesh is sliced and blended as
// the canvases draw it.
class Renderer {
  public:
    explicit Renderer(TextureLibrary& textures) : textures_(textures) {}

    bool init(std::string* error);
    // Draws into the current GL viewport; the runtime's viewport size is its size.
    void draw(Runtime& runtime);
    // Cameras with post effects draw through `stage` (nullptr: every camera to the screen).
    void setPostEffects(PostEffectStage* stage) { postEffects_ = stage; }
    // Whether pictures the shader can work out itself (diagonal stripes, a glow band) are
    // worked out per pixel, as they are by default, or read from their textures like the rest.
    void setComputedPictures(bool on) { computedPictures_ = on; }
    // Mesh renderers drawn in the last frame (after culling).
    std::size_t drawnRenderers() const { return drawnRenderers_; }
    // How a mesh with these world bounds is drawn as it passes close to the eye, by its depths
    // along the view's `forward`: fading out when some of it is nearer than `fadeEnd`, not at
    // all when all of it is nearer than `fadeStart` (it would change nothing). One that holds
    // the eye (the tube) never fades.
    enum class NearFade { None, Fading, Gone };
    static NearFade nearFadeOf(const Bounds& bounds, const Vec3& eye, const Vec3& forward,
                               float fadeStart, float fadeEnd);

  private:
    struct Batch {
        GlMesh* mesh = nullptr;
        const Material* material = nullptr;
        std::vector<Mat4> models;
        std::size_t first = 0;  // where its matrices start in the frame's instance buffer
        float extent = 0.0f;    // the largest world size of its instances this frame
        bool nearEye = false;   // instances close to the camera, drawn fading out
    };
    struct Lighting {
        Vec3 direction{0.0f, -1.0f, 0.0f};
        Color colour = Color::white();
        Color ambient;
        bool fog = false;
        Color fogColour;
        float fogDensity = 0.0f;
    };

    void drawCamera(const Camera& camera, const World& world, const RenderSettings* settings,
                    const Lighting& lighting);
    // `alpha`: what the sky leaves in the picture's alpha (0 for post effects: not glossy).
    void drawSky(const Camera& camera, const Material& skybox, float alpha);
    void collect(const World& world, const Camera& camera, const Mat4& worldToClip);
    // Where this frame's opaque glossy surfaces may lie on the picture (what post effects
    // mirror in), from the boxes round their meshes.
    ScreenBox glossyArea(const Mat4& worldToClip) const;
    bool drawnOpaque(const Batch& batch) const;
    // The material's main picture when it is a UI face (one with a kept border), else nullptr.
    const GlTexture* uiFace(const Material& material) const;
    // Every batch's matrices into one upload, in drawing order.
    void uploadInstances();
    void drawBatches(const Camera& camera, const Lighting& lighting, bool transparent);
    static Lighting lightingOf(const World& world, const RenderSettings* settings);
    // Shader features, one program per combination.
    static constexpr int kGlow = 1;
    static constexpr int kMainTex = 2;
    static constexpr int kGlowTex = 4;
    static constexpr int kFog = 8;
    static constexpr int kNearFade = 16;
    // The main or glow picture is one the shader works out itself, faster than it reads one.
    static constexpr int kStripes = 32;
    static constexpr int kGlowBand = 64;
    // The main picture is a UI face, sliced as the UI slices it (see uiFace).
    static constexpr int kSliced = 128;
    static constexpr float kHoldsEyeMargin = 0.1f;
    static bool holdsEye(const Bounds& bounds, const Vec3& eye);
    int featuresOf(const Material& material, const Lighting& lighting) const;
    // nullptr when the program does not build (reported in `error`, or logged without one).
    GlProgram* programFor(int features, std::string* error);
    void bindTexture(GlProgram& program, const Material& material, std::string_view property,
                     int unit, const char* sampler, const char* offset, const char* scale);
    static void setSlice(GlProgram& program, const GlTexture& face);

    TextureLibrary& textures_;
    std::map<int, std::unique_ptr<GlProgram>> meshPrograms_;
    GlProgram skyProgram_;
    GLuint skyVao_ = 0;
    ParticleSystem particles_;
    // Where a mesh's few pixels no longer show its details (its coarse version, if any, is drawn).
    static constexpr float kCoarseDistance = 45.0f;
    MeshLibrary meshes_;
    std::vector<Batch> batches_;
    std::map<std::tuple<const void*, const void*, bool>, std::size_t> batchIndex_;
    std::vector<std::size_t> order_;  // batches in drawing order
    std::vector<Mat4> instances_;     // the frame's matrices, batch after batch
    GlStreamBuffer instanceBuffer_;
    std::size_t drawnRenderers_ = 0;
    PostEffectStage* postEffects_ = nullptr;
    bool computedPictures_ = true;
};

}  // namespace quorvik
