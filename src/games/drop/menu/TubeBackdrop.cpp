/*
 * Turns a tube and scrolls two textures of its material by one shared offset, which the caller
 * owns and passes in again each frame.
 */
#include "drop/menu/TubeBackdrop.h"

#include "platform/math/Vec2.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {
constexpr float kScrollPerFrame = 0.001f;
}  // namespace

void TubeBackdrop::step(SceneObject* tube, float degreesPerSecond, float frameTime, float& uv) {
    // Grows even without a tube: 60 calls add 0.06 either way.
    uv += kScrollPerFrame;
    if (tube == nullptr) {
        return;
    }
    tube->transform().rotate(Vec3{0.0f, degreesPerSecond * frameTime, 0.0f});
    if (auto* renderer = tube->get<MeshRenderer>()) {
        Material& material = renderer->material();
        material.setTextureOffset(Material::kMainTexture, Vec2{0.0f, -uv});
        material.setTextureOffset("_GlowTex", Vec2{0.0f, -uv});
    }
}

}  // namespace quorvik
