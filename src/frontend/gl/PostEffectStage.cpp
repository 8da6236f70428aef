/*
 * Redirects a camera's scene into an off-screen colour and depth target and then passes the colour
 * through the camera's effects to the screen. The calls go init(), then beginFrame(), then
 * beginCamera() and, only where that returned true, endCamera(), and endFrame() last. The targets
 * are kept between cameras and frames and rebuilt when the size changes. When they cannot be made,
 * beginCamera() returns false and the camera draws straight to its usual target.
 */
#include "frontend/gl/PostEffectStage.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PostEffect.h"
#include "platform/render/RenderTexture.h"

namespace quorvik {

namespace {

GLuint makeTexture(GLint format, GLenum layout, GLenum type, int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, layout, type, nullptr);
    // Read texel for texel: a depth is not to be blended with its neighbour's.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

PostEffectStage::~PostEffectStage() {
    releaseTargets();
}

void PostEffectStage::init() {
    device_ = std::make_shared<GlGraphicsDevice>();
}

void PostEffectStage::releaseTargets() {
    colour_.reset();
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
    // GL ignores the name 0 when deleting, so zeroing these lets releaseTargets() run again, as it
    // does in fit() and the destructor.
    framebuffer_ = depth_ = 0;
    width_ = height_ = 0;
}

// Reuses the targets if the size matches and the device still has the colour texture; otherwise
// rebuilds them. On failure it leaves nothing half made, so the next call starts afresh.
bool PostEffectStage::fit(int width, int height) {
    if (framebuffer_ != 0 && width == width_ && height == height_ && colour_ != nullptr &&
        device_->isCreated(*colour_)) {
        return true;
    }
    releaseTargets();
    RenderTexture::Description d;
    d.width = width;
    d.height = height;
    colour_ = std::make_shared<RenderTexture>(d);
    if (!device_->create(*colour_)) {
        colour_.reset();
        return false;
    }
    // Float depths: effects read them many times a pixel, and floats read without unpacking.
    depth_ = makeTexture(GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           device_->textureOf(*colour_), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::error("The scene targets of post effects cannot be made; cameras draw without them");
        releaseTargets();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void PostEffectStage::beginFrame(const GlArea& screen, RenderTexture* picture, float scale) {
    screen_ = screen;
    picture_ = picture;
    reachedScreen_ = false;
    if (device_ != nullptr) {
        device_->setPictureScale(scale);
        // With a reduction of 3 the device is told 2, its lowest quality, while beginCamera()
        // turns the effects off altogether.
        device_->setQualityReduction(std::min(reduction_, kQualitySteps));
    }
}

bool PostEffectStage::beginCamera(const Camera& camera) {
    effects_.clear();
    reachedScreen_ = false;
    if (!enabled_ || device_ == nullptr || reduction_ > kQualitySteps) {
        return false;
    }
    effects_ = camera.postEffects();
    // The size of the cameras' target: the game area, or the smaller picture of the world.
    GLint viewport[4] = {0, 0, 1, 1};
    // The size comes from the viewport in force, so the caller must have set the cameras' target
    // before this.
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (effects_.empty() || !fit(viewport[2], viewport[3])) {
        effects_.clear();
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A scissor box left on would limit the clear and the draws to part of these targets.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    writingSurfaces_ = false;
    glossyArea_ = ScreenBox::whole();
    return true;
}

void PostEffectStage::endCamera(const Camera& camera) {
    GlGraphicsDevice& device = *device_;
    writingSurfaces_ = false;
    device.setScreenArea(screen_);
    device.setCameraDepth(depth_);
    device.setCameraPicture(colour_.get(), glossyArea_);
    std::shared_ptr<RenderTexture> source = colour_;
    // With three effects the picture goes from colour_ to a first temporary, to a second, then to
    // the screen (a null destination). At most two temporaries are held by this loop at once, as
    // each source is given back after its use.
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const bool last = i + 1 == effects_.size();
        std::shared_ptr<RenderTexture> destination =
            last ? nullptr : device.getTemporary(colour_->description());
        if (!last && destination == nullptr) {
            break;
        }
        // Makes the drewInto() check below speak of this effect alone.
        device.forgetDrawnTargets();
        effects_[i]->renderImage(device, camera, *source, destination.get());
        // An effect that drew nothing (no shader, say) passes the picture on as it was.
        if (!device.drewInto(destination.get())) {
            device.copy(*source, destination.get());
        }
        // colour_ belongs to the stage and serves later cameras, so only temporaries go back to
        // the device.
        if (source != colour_) {
            device.releaseTemporary(source);
        }
        // After the last effect this is null, which tells the code below that the chain reached
        // the screen.
        source = destination;
    }
    if (source != nullptr) {
        // The chain broke off: what was made so far goes to the screen.
        device.copy(*source, nullptr);
        if (source != colour_) {
            device.releaseTemporary(source);
        }
    }
    device.setRenderTarget(picture_);
    device.setCameraPicture(nullptr, {});
    effects_.clear();
    reachedScreen_ = true;
}

void PostEffectStage::endFrame() {
    if (device_ != nullptr) {
        device_->endFrame();
    }
}

}  // namespace quorvik
