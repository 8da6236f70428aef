#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/gl/ParticleSystem.h"
#include "frontend/gl/ScreenBox.h"
#include "platform/math/Bounds.h"
#include "platform/math/Mat4.h"
#include "platform/render/GraphicsDevice.h"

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
// the canvases draw it. It draws through a GraphicsDevice, as scene draws in plain data, so a
// recording device keeps a scene's draw list.
class Renderer {
  public:
    // Where the draws go; needed before the first frame.
    void setDevice(GraphicsDevice& device) { device_ = &device; }
    // Draws into the device's current target; the runtime's viewport size is its size.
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
        std::string mesh;
        bool coarse = false;  // its lighter version, for far away
        Bounds bounds;        // of the version drawn, in its own space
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
    // The shape of the material's main picture when it is a UI face (one with a kept border).
    std::optional<GraphicsDevice::PictureShape> uiFace(const Material& material) const;
    // Every batch's matrices into one upload, in drawing order.
    void uploadInstances();
    void drawBatches(const Camera& camera, const Lighting& lighting, bool transparent);
    void drawParticles(const Mat4& worldToClip, const Camera& camera);
    static Lighting lightingOf(const World& world, const RenderSettings* settings);
    static constexpr float kHoldsEyeMargin = 0.1f;
    static bool holdsEye(const Bounds& bounds, const Vec3& eye);
    // The mesh program's features (GlSceneShaders) for this material.
    std::set<std::string> featuresOf(const Material& material, const Lighting& lighting) const;
    static void addPicture(SceneDraw& draw, const Material& material, std::string_view property,
                           const char* sampler, const char* offset, const char* scale);
    static Vec3 sliceOf(const GraphicsDevice::PictureShape& face);

    GraphicsDevice* device_ = nullptr;
    ParticleSystem particles_;
    // Where a mesh's few pixels no longer show its details (its coarse version, if any, is drawn).
    static constexpr float kCoarseDistance = 45.0f;
    std::vector<Batch> batches_;
    std::map<std::tuple<std::string, bool, const void*, bool>, std::size_t> batchIndex_;
    std::vector<std::size_t> order_;  // batches in drawing order
    std::vector<Mat4> instances_;     // the frame's matrices, batch after batch
    std::size_t drawnRenderers_ = 0;
    PostEffectStage* postEffects_ = nullptr;
    bool computedPictures_ = true;
};

}  // namespace quorvik
