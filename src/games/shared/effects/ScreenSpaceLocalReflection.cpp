/*
 * Adds screen-space reflections to a camera's picture. renderImage runs the passes in order: trace
 * into a temporary texture, blur it along one axis and then the other, mix it with the history of
 * earlier frames, optionally blur that result, and composite with the source. Between frames it
 * keeps two accumulation textures that swap roles, and the previous view-projection matrix.
 * device_ and camera_ are set only while renderImage runs, and the size, quality and texture
 * helpers use them.
 */
#include "shared/effects/ScreenSpaceLocalReflection.h"

#include <algorithm>
#include <utility>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectMaterial.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

// These index the passes of the shader, so their values must follow the order of its passes.
constexpr int kTracePass = 0;
constexpr int kBlurPass = 1;
constexpr int kAccumulationPass = 2;
constexpr int kCompositePass = 3;

constexpr const char* kQualityHigh = "QUALITY_HIGH";
constexpr const char* kQualityMiddle = "QUALITY_MIDDLE";
constexpr const char* kQualityLow = "QUALITY_LOW";
constexpr const char* kUseSmoothness = "USE_SMOOTHNESS";

// What each step of a device's quality reduction leaves of the working size.
constexpr float kReducedResolution = 0.75f;

}  // namespace

void ScreenSpaceLocalReflection::describe(ClassInfo& c) {
    using S = ScreenSpaceLocalReflection;
    c.field("shader", &S::shader)
        .group("Quality")
        .field("quality", &S::quality)
        .field("resolution", &S::resolution)
        .range(0.0f, 1.0f)
        .group("Raytrace")
        .field("raytraceMaxLength", &S::raytraceMaxLength)
        .field("raytraceMaxThickness", &S::raytraceMaxThickness)
        .group("Blur")
        .field("blurOffset", &S::blurOffset)
        .field("blurNum", &S::blurNum)
        .range(0.0f, 10.0f)
        .group("Reflection")
        .field("reflectionEnhancer", &S::reflectionEnhancer)
        .range(0.0f, 5.0f)
        .group("Smoothness")
        .field("useSmoothness", &S::useSmoothness)
        .field("maxSmoothness", &S::maxSmoothness)
        .range(3.0f, 10.0f)
        .group("Accumulation")
        .field("accumulationBlendRatio", &S::accumulationBlendRatio)
        .range(0.0f, 1.0f)
        .group("");
}

ScreenSpaceLocalReflection::ScreenSpaceLocalReflection() = default;

ScreenSpaceLocalReflection::~ScreenSpaceLocalReflection() = default;

// During a frame the camera being rendered decides; outside one it is the camera on the same
// object, and failing that the screen.
Vec2 ScreenSpaceLocalReflection::cameraPixels() const {
    if (camera_ != nullptr) {
        return camera_->pixelSize();
    }
    if (const Camera* camera = object().get<Camera>()) {
        return camera->pixelSize();
    }
    return Screen::sizeOf(runtime());
}

float ScreenSpaceLocalReflection::workingResolution() const {
    float share = resolution;
    if (device_ != nullptr) {
        // The camera's picture may be drawn smaller than the camera, and a device short of
        // time asks for less: each step of reduction takes a share off the size.
        share *= device_->pictureScale();
        // With resolution 0.5, a picture scale of 1 and a reduction of 2, the share is 0.5 x 0.75
        // x 0.75 = 0.28125.
        for (int i = 0; i < device_->qualityReduction(); ++i) {
            share *= kReducedResolution;
        }
    }
    return share;
}

int ScreenSpaceLocalReflection::workingSize(float cameraPixels) const {
    // Rounds down but never below 1, so that a texture has a usable size: 0.28125 of 1080 pixels
    // gives 303.
    return std::max(1, static_cast<int>(workingResolution() * cameraPixels));
}

int ScreenSpaceLocalReflection::width() const {
    return workingSize(cameraPixels().x);
}

int ScreenSpaceLocalReflection::height() const {
    return workingSize(cameraPixels().y);
}

void ScreenSpaceLocalReflection::CreateQuad() {
    screenQuad_ = std::make_unique<Mesh>("Quad");
    // Corners at -1 and 1 cover the whole target when drawn with the identity matrix, as
    // renderImage and blurInto do.
    screenQuad_->setVertices(
        {{1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}});
    screenQuad_->setTriangles({0, 1, 2, 2, 3, 0});
}

// Makes sure the texture exists at the working size, and keeps its contents when it already does.
// It needs device_, so it may run only inside renderImage. On failure the texture is left null.
void ScreenSpaceLocalReflection::UpdateTexture(std::shared_ptr<RenderTexture>& texture,
                                               RenderTextureFormat format) {
    const int w = width();
    const int h = height();
    if (texture != nullptr && (texture->width() != w || texture->height() != h)) {
        ReleaseTexture(texture);
    }
    if (texture != nullptr && device_->isCreated(*texture)) {
        return;
    }
    RenderTexture::Description d;
    d.width = w;
    d.height = h;
    d.depthBits = 0;
    d.format = format;
    d.filter = TextureFilter::Bilinear;
    d.mipmaps = false;
    d.autoGenerateMips = false;
    d.randomWrite = true;
    texture = std::make_shared<RenderTexture>(d);
    if (!device_->create(*texture)) {
        texture.reset();
        return;
    }
    // Remembered weakly for ReleaseTexture, which may run when no frame is being drawn and device_
    // is null.
    textureDevice_ = device_->weak_from_this();
    // The second accumulation texture is read as history before it is ever drawn to, so it starts
    // out black and transparent.
    device_->setRenderTarget(texture.get());
    device_->clear(false, true, Color(0.0f, 0.0f, 0.0f, 0.0f));
}

void ScreenSpaceLocalReflection::ReleaseTexture(std::shared_ptr<RenderTexture>& texture) {
    if (texture == nullptr) {
        return;
    }
    if (device_ != nullptr) {
        device_->release(*texture);
    } else if (auto device = textureDevice_.lock()) {
        device->release(*texture);
    }
    texture.reset();
}

void ScreenSpaceLocalReflection::UpdateAccumulationTexture() {
    for (auto& texture : accumulationTextures_) {
        UpdateTexture(texture, RenderTextureFormat::ARGB32);
    }
}

ScreenSpaceLocalReflection::Quality ScreenSpaceLocalReflection::qualityInUse() const {
    const int reduction = device_ != nullptr ? device_->qualityReduction() : 0;
    const int chosen = static_cast<int>(quality);
    // Without a reduction, or with a value outside the three, the setting is passed on as it is;
    // otherwise it moves towards Low and stops there.
    if (reduction <= 0 || chosen < static_cast<int>(Quality::High) ||
        chosen > static_cast<int>(Quality::Low)) {
        return quality;
    }
    return static_cast<Quality>(std::min(chosen + reduction, static_cast<int>(Quality::Low)));
}

// For a known quality just one of the three keywords is left on; the material outlives the frame,
// so the other two must be switched off.
void ScreenSpaceLocalReflection::selectQualityKeywords() {
    switch (qualityInUse()) {
        case Quality::High:
            material_->enableKeyword(kQualityHigh);
            material_->disableKeyword(kQualityMiddle);
            material_->disableKeyword(kQualityLow);
            break;
        case Quality::Middle:
            material_->disableKeyword(kQualityHigh);
            material_->enableKeyword(kQualityMiddle);
            material_->disableKeyword(kQualityLow);
            break;
        case Quality::Low:
            material_->disableKeyword(kQualityHigh);
            material_->disableKeyword(kQualityMiddle);
            material_->enableKeyword(kQualityLow);
            break;
        default:
            // A value from outside the three keeps the keywords of the last frame.
            break;
    }
}

// params holds the offset in x and y and then the sample count. The picture to blur is bound as
// _ReflectionTexture before the call and must not be the target.
void ScreenSpaceLocalReflection::blurInto(RenderTexture& target, const Vec4& params) {
    device_->setRenderTarget(&target);
    material_->setVector("_BlurParams", params);
    device_->drawMesh(*screenQuad_, Mat4::identity(), *material_, kBlurPass);
}

void ScreenSpaceLocalReflection::renderImage(GraphicsDevice& device, const Camera& camera,
                                             RenderTexture& source, RenderTexture* destination) {
    if (!shader.isSet()) {
        return;
    }
    // Made on the first frame and again when another shader is set. While material_ stays null,
    // every frame tries again, but the message is logged once.
    if (material_ == nullptr || material_->shader().name != shader.name) {
        material_ = device.makeMaterial(shader);
        if (material_ == nullptr) {
            if (!missingShaderLogged_) {
                Log::errorf(
                    "ScreenSpaceLocalReflection on \"{}\": the graphics device has no shader "
                    "\"{}\"; the effect is skipped",
                    object().name(), shader.name);
                missingShaderLogged_ = true;
            }
            return;
        }
    }
    if (screenQuad_ == nullptr) {
        CreateQuad();
    }
    device_ = &device;
    camera_ = &camera;
    // Clears both pointers on each way out, the early returns included, because they point to the
    // caller's objects and must not be used after the frame.
    struct FrameEnd {
        ScreenSpaceLocalReflection& self;
        ~FrameEnd() {
            self.device_ = nullptr;
            self.camera_ = nullptr;
        }
    } frameEnd{*this};

    UpdateAccumulationTexture();
    if (accumulationTextures_[0] == nullptr || accumulationTextures_[1] == nullptr) {
        return;  // the device said why
    }
    material_->setVector("_Params1", {raytraceMaxLength, raytraceMaxThickness, reflectionEnhancer,
                                      accumulationBlendRatio});
    const Mat4 view = camera.worldToCameraMatrix();
    const Mat4 projection = device.deviceProjection(camera.projectionMatrix(), false);
    const Mat4 viewProj = projection * view;
    material_->setMatrix("_ViewProj", viewProj);
    material_->setMatrix("_InvViewProj", viewProj.inverse());

    RenderTexture::Description d;
    d.width = width();
    d.height = height();
    d.format = RenderTextureFormat::ARGB32;
    d.filter = TextureFilter::Bilinear;
    const auto r = device.getTemporary(d);
    const auto x = device.getTemporary(d);
    const auto y = device.getTemporary(d);
    // All three are needed; if one is missing, the rest go back to the device before the frame is
    // given up.
    if (r == nullptr || x == nullptr || y == nullptr) {
        for (const auto& t : {r, x, y}) {
            device.releaseTemporary(t);
        }
        return;
    }
    selectQualityKeywords();

    device.blit(source, r.get(), *material_, kTracePass);
    material_->setTexture("_ReflectionTexture", r);
    // The blur goes from r to x along one axis and from x to y along the other, as a pass should
    // not read the texture it draws to. With blurNum 0 the traced picture r stays bound.
    if (blurNum > 0) {
        const auto samples = static_cast<float>(blurNum);
        blurInto(*x, {blurOffset.x, 0.0f, samples, 0.0f});
        material_->setTexture("_ReflectionTexture", x);
        blurInto(*y, {0.0f, blurOffset.y, samples, 0.0f});
        material_->setTexture("_ReflectionTexture", y);
    }

    // Identity means there is no earlier frame yet, so the first frame uses its own matrix as the
    // previous one.
    if (preViewProj_ == Mat4::identity()) {
        preViewProj_ = viewProj;
    }
    device.setRenderTarget(accumulationTextures_[0].get());
    material_->setMatrix("_PreViewProj", preViewProj_);
    material_->setTexture("_PreAccumulationTexture", accumulationTextures_[1]);
    device.drawMesh(*screenQuad_, Mat4::identity(), *material_, kAccumulationPass);
    material_->setTexture("_AccumulationTexture", accumulationTextures_[0]);

    // Index 0 was drawn from the history in index 1. After the swap index 1 holds the new picture,
    // which the smoothness blur below reads and the next frame takes as history, together with
    // this frame's matrix.
    std::swap(accumulationTextures_[0], accumulationTextures_[1]);
    preViewProj_ = viewProj;

    if (useSmoothness) {
        material_->enableKeyword(kUseSmoothness);
        material_->setTexture("_ReflectionTexture", accumulationTextures_[1]);
        const auto samples = static_cast<float>(maxSmoothness);
        // x and y can be drawn over again, as the accumulation pass that followed the first blur
        // is done.
        blurInto(*x, {blurOffset.x, 0.0f, samples, 0.0f});
        material_->setTexture("_ReflectionTexture", x);
        blurInto(*y, {0.0f, blurOffset.y, samples, 0.0f});
        material_->setTexture("_SmoothnessTexture", y);
    } else {
        material_->disableKeyword(kUseSmoothness);
    }

    device.setRenderTarget(destination);
    device.blit(source, destination, *material_, kCompositePass);

    device.releaseTemporary(r);
    device.releaseTemporary(x);
    device.releaseTemporary(y);
}

// Outside a frame device_ is null, so ReleaseTexture finds the device through textureDevice_.
void ScreenSpaceLocalReflection::onDestroyed() {
    for (auto& texture : accumulationTextures_) {
        ReleaseTexture(texture);
    }
    material_.reset();
    screenQuad_.reset();
}

}  // namespace quorvik
