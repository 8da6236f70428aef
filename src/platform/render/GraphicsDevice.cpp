/*
 * Keeps a texture's handle, owner and device link in step with the pixels that the derived device
 * stores. create() sets all three once makePixels() succeeds, release() clears them, and
 * temporaries go through the pool.
 */
#include "platform/render/GraphicsDevice.h"

#include "platform/core/Log.h"

namespace quorvik {

GraphicsDevice::GraphicsDevice() : pool_(*this) {}

// The derived part is already gone here, so its dropPixels() can no longer be reached; derived
// destructors have to call clearPool() themselves.
GraphicsDevice::~GraphicsDevice() = default;

bool GraphicsDevice::create(RenderTexture& texture) {
    // Old pixels go before the size is checked, so a failed call leaves none of them on this
    // device.
    release(texture);
    const RenderTexture::Description& d = texture.description();
    if (d.width < 1 || d.height < 1) {
        Log::errorf("A render texture of {} x {} pixels cannot be made", d.width, d.height);
        return false;
    }
    const std::uint32_t handle = makePixels(d);
    if (handle == 0) {
        Log::errorf("The graphics device cannot make a render texture of {} x {} pixels", d.width,
                    d.height);
        return false;
    }
    texture.handle_ = handle;
    texture.owner_ = this;
    // A weak link, so the texture does not keep the device alive.
    texture.device_ = weak_from_this();
    return true;
}

bool GraphicsDevice::isCreated(const RenderTexture& texture) const {
    return texture.owner_ == this && texture.handle_ != 0 && hasPixels(texture.handle_);
}

void GraphicsDevice::release(RenderTexture& texture) {
    if (texture.owner_ != this || texture.handle_ == 0) {
        return;
    }
    // Pixels the device has already lost are not dropped again; only the texture's record is
    // cleared.
    if (hasPixels(texture.handle_)) {
        dropPixels(texture.handle_);
    }
    texture.handle_ = 0;
    texture.owner_ = nullptr;
    texture.device_.reset();
}

std::shared_ptr<RenderTexture> GraphicsDevice::getTemporary(
    const RenderTexture::Description& description) {
    return pool_.take(description);
}

void GraphicsDevice::releaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture != nullptr && !pool_.giveBack(texture)) {
        Log::warning("A render texture given back to the temporary pool was not lent by it");
    }
}

Mat4 GraphicsDevice::deviceProjection(const Mat4& projection, bool /*intoTexture*/) const {
    return projection;
}

}  // namespace quorvik
