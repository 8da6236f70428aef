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
    for (const Camera* c : world.findComponents<Camera>(true)) {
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

void reportHidden(const std::weak_ptr<SceneObject>& handle) {
    const auto object = handle.lock();
    if (object == nullptr || object->isDestroyRequested()) {
        return;
    }
    for (Behaviour* b : object->getAll<Behaviour>()) {
        if (b->isActiveAndEnabled()) {
            b->onBecameHidden();
        }
    }
}

}  // namespace

bool Visibility::anyRendererSeen(const std::vector<Mat4>& views, const SceneObject& object) {
    static const ClassInfo& rendererClass = Registry::shared().of<MeshRenderer>();
    bool seen = false;
    for (const auto& c : object.components()) {
        if (&c->classInfo() != &rendererClass || c->isDestroyRequested()) {
            continue;
        }
        auto& renderer = static_cast<MeshRenderer&>(*c);
        renderer.visible_ = seenByAny(views, renderer);
        seen = seen || renderer.visible_;
    }
    return seen;
}

void Visibility::collectTracked(Runtime& runtime) {
    tracked_.clear();
    for (Behaviour* b : runtime.world().hiddenListeners()) {
        if (!b->isDestroyRequested() && !b->object().isDestroyRequested()) {
            tracked_.push_back(&b->object());
        }
    }
    // Listeners come in creation order, which is mostly address order already.
    if (!std::is_sorted(tracked_.begin(), tracked_.end(), std::less<>())) {
        std::sort(tracked_.begin(), tracked_.end(), std::less<>());
    }
    tracked_.erase(std::unique(tracked_.begin(), tracked_.end()), tracked_.end());
}

void Visibility::reportVisibility(Runtime& runtime) {
    const TimeSpent::Scope timing(passes_);
    collectTracked(runtime);
    if (tracked_.empty() && seen_.empty()) {
        return;
    }
    const std::vector<Mat4> views = runningViews(runtime.world());
    seenNow_.clear();
    for (SceneObject* o : tracked_) {
        if (anyRendererSeen(views, *o)) {
            seenNow_.push_back(o);
        }
    }
    mergeAndReport();
}

void Visibility::mergeAndReport() {
    // Both lists are sorted by address: one walk finds who stays, who joins and who left.
    // Entries that stay keep their handle; an address that a new object took over since the
    // last pass belongs to an object that is gone.
    next_.clear();
    std::vector<Seen>::iterator before = seen_.begin();
    left_.clear();
    for (SceneObject* o : seenNow_) {
        for (; before != seen_.end() && std::less<>()(before->object, o); ++before) {
            left_.push_back(std::move(before->handle));
        }
        if (before != seen_.end() && before->object == o) {
            const bool same = !before->handle.expired();
            next_.push_back(same ? std::move(*before) : Seen{o, o->weak_from_this()});
            ++before;
        } else {
            next_.push_back({o, o->weak_from_this()});
        }
    }
    for (; before != seen_.end(); ++before) {
        left_.push_back(std::move(before->handle));
    }
    seen_.swap(next_);
    // Reports come last, with the new set in place: a report may destroy or create objects.
    for (const auto& handle : left_) {
        reportHidden(handle);
    }
}

bool Visibility::isVisible(const SceneObject& object) const {
    const auto it = std::lower_bound(
        seen_.begin(), seen_.end(), &object,
        [](const Seen& s, const SceneObject* o) { return std::less<>()(s.object, o); });
    return it != seen_.end() && it->object == &object && !it->handle.expired();
}

}  // namespace quorvik
