#include "platform/render/Visibility.h"

#include <algorithm>
#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

namespace {

// The view of every running camera, made once per pass.
std::vector<Mat4> runningViews(const World& world) {
    std::vector<Mat4> out;
    for (const Camera* c : world.componentsOfClass<Camera>()) {
        if (c->isActiveAndEnabled()) {
            out.push_back(c->worldToClipMatrix());
        }
    }
    return out;
}

bool seenByAny(const std::vector<Mat4>& views, const MeshRenderer& renderer) {
    if (!renderer.isActiveAndEnabled()) {
        return false;
    }
    const auto bounds = renderer.worldBounds();
    return bounds && std::any_of(views.begin(), views.end(),
                                 [&](const Mat4& view) { return Camera::sees(view, *bounds); });
}

void reportHidden(SceneObject& object) {
    for (Behaviour* b : object.getAll<Behaviour>()) {
        if (b->isActiveAndEnabled()) {
            b->onBecameHidden();
        }
    }
}

}  // namespace

void Visibility::reportVisibility(Runtime& runtime) {
    const World& world = runtime.world();
    const std::vector<Mat4> views = runningViews(world);
    std::vector<SceneObject*> seenNow;
    for (MeshRenderer* r : world.componentsOfClass<MeshRenderer>()) {
        r->visible_ = seenByAny(views, *r);
        if (r->visible_) {
            seenNow.push_back(&r->object());
        }
    }
    std::sort(seenNow.begin(), seenNow.end(), std::less<>());
    seenNow.erase(std::unique(seenNow.begin(), seenNow.end()), seenNow.end());

    std::vector<std::weak_ptr<SceneObject>> before;
    before.swap(seen_);
    for (SceneObject* o : seenNow) {
        seen_.push_back(o->weak_from_this());
    }
    for (const auto& weak : before) {
        auto object = weak.lock();
        if (object && !object->isDestroyRequested() &&
            !std::binary_search(seenNow.begin(), seenNow.end(), object.get(), std::less<>())) {
            reportHidden(*object);
        }
    }
}

bool Visibility::isVisible(const SceneObject& object) const {
    return std::any_of(seen_.begin(), seen_.end(),
                       [&](const auto& weak) { return weak.lock().get() == &object; });
}

}  // namespace quorvik
