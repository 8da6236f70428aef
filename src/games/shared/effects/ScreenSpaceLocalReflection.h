#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec4.h"
#include "platform/render/PostEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class EffectMaterial;
class GraphicsDevice;
class Mesh;

// Reflections of what the camera sees in its glossy surfaces, traced in screen space. After
// the camera drew its frame: a ray trace at `resolution` times the camera's size, an optional
// two-way blur, a blend with the reflections of earlier frames (reprojected through last
// frame's view), an optional blur by surface smoothness, and a composite over the frame. The
// image work is the four passes of `shader`; this component owns the textures, the matrices
// and the order of the passes.
class ScreenSpaceLocalReflection : public Behaviour, public PostEffect {
  public:
    enum class Quality { High = 0, Middle = 1, Low = 2 };

    static void describe(ClassInfo& c);

    Shader shader;
    Quality quality = Quality::Middle;
    float resolution = 0.5f;
    float raytraceMaxLength = 2.0f;
    float raytraceMaxThickness = 0.2f;
    Vec2 blurOffset{1.0f, 1.0f};
    std::uint32_t blurNum = 3;
    float reflectionEnhancer = 1.0f;
    bool useSmoothness = false;
    int maxSmoothness = 5;
    float accumulationBlendRatio = 0.1f;

    ScreenSpaceLocalReflection();
    ~ScreenSpaceLocalReflection() override;

    void renderImage(GraphicsDevice& device, const Camera& camera, RenderTexture& source,
                     RenderTexture* destination) override;
    // The accumulation textures go back to the device: a long session that switches scenes
    // keeps no textures of effects that are gone.
    void onDestroyed() override;

    // The working size: `resolution` times the camera's pixel size, truncated (at least one
    // pixel, so that a resolution near 0 still makes valid textures). In a frame whose picture
    // is drawn at a share of the camera's size, or whose device asks for less work, that share
    // and three quarters for each step of reduction go into the product.
    int width() const;
    int height() const;
    // The accumulation textures, current [0] and previous [1] (empty until the first frame).
    const std::array<std::shared_ptr<RenderTexture>, 2>& accumulationTextures() const {
        return accumulationTextures_;
    }
    const Mat4& previousViewProjection() const { return preViewProj_; }

  private:
    void CreateQuad();
    void UpdateTexture(std::shared_ptr<RenderTexture>& texture, RenderTextureFormat format);
    void ReleaseTexture(std::shared_ptr<RenderTexture>& texture);
    void UpdateAccumulationTexture();

    float workingResolution() const;
    int workingSize(float cameraPixels) const;
    // `quality`, lowered by the device's reduction (never below Low).
    Quality qualityInUse() const;
    Vec2 cameraPixels() const;
    void selectQualityKeywords();
    // One direction of the blur pass drawn with the quad into `target`.
    void blurInto(RenderTexture& target, const Vec4& params);

    std::unique_ptr<EffectMaterial> material_;
    std::unique_ptr<Mesh> screenQuad_;
    std::array<std::shared_ptr<RenderTexture>, 2> accumulationTextures_;
    Mat4 preViewProj_ = Mat4::identity();
    // The device of the frame being drawn, and the one the textures were made on.
    GraphicsDevice* device_ = nullptr;
    std::weak_ptr<GraphicsDevice> textureDevice_;
    const Camera* camera_ = nullptr;
    bool missingShaderLogged_ = false;
};

}  // namespace quorvik
