/*
 * Advances two offsets by their rates after each frame's updates, then writes the first one to the
 * chosen material's texture.
 */
#include "racer/road/uvscro.h"

#include "platform/core/ClassInfo.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace quorvik {

void uvscro::describe(ClassInfo& c) {
    c.field("materialIndex", &uvscro::materialIndex)
        .field("uvAnimationRate", &uvscro::uvAnimationRate)
        .field("uvAnimationRate2", &uvscro::uvAnimationRate2)
        .field("textureName", &uvscro::textureName)
        .field("textureName2", &uvscro::textureName2)
        .field("uvOffset", &uvscro::uvOffset)
        .field("uvOffset2", &uvscro::uvOffset2)
        .field("depthColor", &uvscro::depthColor);
}

void uvscro::onAfterUpdates() {
    const float dt = time().frameTime();
    // Advanced ahead of the checks below, so the offset keeps its pace while the renderer is off
    // and the texture jumps to the current value when it returns.
    uvOffset = uvOffset + uvAnimationRate * dt;
    uvOffset2 = uvOffset2 + uvAnimationRate2 * dt;
    MeshRenderer* renderer = object().get<MeshRenderer>();
    // With two materials, indices 0 and 1 pass; any other index leaves the materials untouched.
    if (renderer == nullptr || !renderer->enabled() || materialIndex < 0 ||
        materialIndex >= renderer->materialCount()) {
        return;
    }
    renderer->material(materialIndex).setTextureOffset(textureName, uvOffset);
}

}  // namespace quorvik
