/*
 * Returns a texture's pixels on destruction if its device still lives.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/GraphicsDevice.h"

namespace quorvik {

RenderTexture::~RenderTexture() {
    if (auto device = device_.lock()) {
        device->release(*this);
    }
}

}  // namespace quorvik
