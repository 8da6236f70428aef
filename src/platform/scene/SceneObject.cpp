/*
 * Maintains an object's links to parent and children, its activation and its component list. An
 * object is active in the hierarchy when its own flag is set and its parent, if it has one, is
 * active too; setActive and setParent both end in refreshActiveInHierarchy, which wakes or puts to
 * sleep the components and then walks down the children. Components and messages are handled over
 * copies of the lists, since the steps and operations they run may change the originals.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/schedule/Scheduler.h"

namespace quorvik {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive parent this only records the wish; it takes effect when the parent becomes
    // active.
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
    const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so when it is unchanged the
    // whole subtree can be skipped.
    if (now == activeInHierarchy_) {
        return;
    }
    // Must be set before the children are refreshed, as each one reads it from its parent.
    activeInHierarchy_ = now;
    if (born_ && !destroyed_) {
        // The copy also shares ownership, so a component stays alive while its steps run.
        const auto components = components_;
        for (const auto& c : components) {
            if (now) {
                world_.wake(*c);
            } else {
                world_.sleep(*c);
                // Routines belong to active objects only; pending calls go on.
                world_.runtime().scheduler().stopRoutines(*c);
            }
        }
    }
    const auto children = children_;
    for (SceneObject* child : children) {
        child->refreshActiveInHierarchy();
    }
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) {
        return;
    }
    // Walks up from the new parent; meeting this object would mean a cycle, and the recursive
    // walks over children would never end.
    for (const SceneObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) {
            Log::errorf("\"{}\" cannot be put under its own descendant \"{}\"", name_,
                        parent->name());
            return;
        }
    }
    // Read while the old parent is still linked, because world values depend on the parent chain.
    const std::uint64_t oldStamp = transform_.worldStamp();
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (keepWorldPosition) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
        const Vec3 parentScale =
            parent_ != nullptr ? parent_->transform().lossyScale() : Vec3::one();
        // Local scale is world scale divided by the parent's, per axis: 6 under a parent of 2
        // gives 3. On an axis where the parent's scale is zero the world value is used as it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.setLocalScale({div(worldScale.x, parentScale.x),
                                  div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    transform_.touchPast(oldStamp);
    // Last, so that steps triggered by a change of activation see the new parent and placement.
    refreshActiveInHierarchy();
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (SceneObject* c : children_) {
        if (c->name_ == name) {
            return c;
        }
    }
    return nullptr;
}

int SceneObject::siblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::setSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts places in the list without this object. With A, B, C, moving A to 1 gives
    // B, A, C; moving it to 5 is clamped to 2 and gives B, C, A.
    siblings.insert(
        siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void SceneObject::setSurvivesLoads(bool survives) {
    if (parent_ != nullptr) {
        Log::warningf("\"{}\" is not a top-level object: only top-level objects survive loads",
                      name_);
    }
    survivesLoads_ = survives;
}

void SceneObject::attachComponent(std::shared_ptr<Behaviour> component, const ClassInfo& info) {
    Behaviour& ref = *component;
    // Both links must be in place before World::attached, which may run steps that use them.
    ref.object_ = this;
    ref.classInfo_ = &info;
    components_.push_back(std::move(component));
    world_.attached(ref);
}

Behaviour* SceneObject::findComponent(std::string_view className) const {
    for (const auto& c : components_) {
        // Matches the exact class name, unlike get<T>(), which also accepts derived classes.
        if (!c->destroyRequested_ && c->classInfo().name() == className) {
            return c.get();
        }
    }
    return nullptr;
}

void SceneObject::removeComponent(Behaviour& component) {
    if (component.object_ == this) {
        world_.destroy(component);
    }
}

void SceneObject::sendMessage(std::string_view name, const Value& arg, bool requireReceiver) {
    bool received = false;
    const auto components = components_;
    for (const auto& c : components) {
        // Checked on each turn, so a component that an earlier receiver asked to destroy gets no
        // message.
        if (c->destroyRequested_ || c->classInfo().findOperation(name) == nullptr) {
            continue;
        }
        received = true;
        Registry::call(*c, name, arg);
    }
    if (!received && requireReceiver) {
        Log::errorf("Message \"{}\" sent to \"{}\" has no receiver", name, name_);
    }
}

}  // namespace quorvik
