/*
 * Scrolls a texture without moving any geometry: the renderer is looked up once at start, and
 * nothing happens while that handle is empty.
 */
#include "drop/run/GroundScroll.h"

#include "platform/core/ClassInfo.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace quorvik {

void GroundScroll::describe(ClassInfo& c) {
    c.field("scrollSpeed", &GroundScroll::scrollSpeed).field("rend", &GroundScroll::rend);
}

void GroundScroll::onStarted() {
    rend = object().get<MeshRenderer>();
}

void GroundScroll::onFrame() {
    if (MeshRenderer* renderer = rend.get()) {
        // Computed from total time rather than summed, so frame rate does not matter: 4 s at 0.5
        // gives -2.
        const float offset = -static_cast<float>(time().sinceStart()) * scrollSpeed;
        renderer->material().setTextureOffset("_MainTex", {0.0f, offset});
    }
}

}  // namespace quorvik
