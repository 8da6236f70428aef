/*
 * Adds rate times frame time to an offset after each frame's updates and writes it to the
 * material: a rate of 1 and a frame of 0.02 s add 0.02.
 */
#include "racer/road/scrollUv.h"

#include "platform/core/ClassInfo.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace quorvik {

void scrollUv::describe(ClassInfo& c) {
    c.field("uvAnimationRate", &scrollUv::uvAnimationRate)
        .field("textureName", &scrollUv::textureName)
        .field("mat", &scrollUv::mat)
        .field("uvOffset", &scrollUv::uvOffset);
}

void scrollUv::onStarted() {
    if (mat == nullptr) {
        if (MeshRenderer* renderer = object().get<MeshRenderer>()) {
            mat = renderer->sharedMaterial();
        }
    }
}

void scrollUv::onAfterUpdates() {
    uvOffset = uvOffset + uvAnimationRate * time().frameTime();
    if (mat != nullptr) {
        // The offset goes into the material itself, so other objects drawn with the same one
        // scroll too.
        mat->setTextureOffset(textureName, uvOffset);
    }
}

}  // namespace quorvik
