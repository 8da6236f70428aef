/*
 * Checks the box collider each frame until it is missing or disabled, then switches off the coin's
 * mesh renderers and itself, so the check stops running.
 */
#include "racer/road/CollectedCoinLook.h"

#include "platform/core/ClassInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void CollectedCoinLook::describe(ClassInfo&) {}

void CollectedCoinLook::onFrame() {
    const BoxCollider* box = object().get<BoxCollider>();
    if (box != nullptr && box->enabled()) {
        return;
    }
    for (MeshRenderer* renderer : object().getInChildren<MeshRenderer>()) {
        renderer->setEnabled(false);
    }
    setEnabled(false);
}

}  // namespace quorvik
