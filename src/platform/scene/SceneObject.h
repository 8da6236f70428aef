#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Value.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

namespace quorvik {

class World;

// One object of a scene: identity (name, tag), hierarchy, activation, a transform and its
// components. Objects are owned by their World; everyone else holds Handle<SceneObject>.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    SceneObject(World& world, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs the enabled/disabled steps of the components below this object whose
    // state changes; the first activation also runs their created steps.
    void setActive(bool active);

    SceneObject* parent() const { return parent_; }
    // Moves the object under `parent` (nullptr for the top level). With keepWorldPosition the
    // world position, rotation and scale stay as they are; otherwise the local values do.
    void setParent(SceneObject* parent, bool keepWorldPosition = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    // Child `index` in order, or nullptr when there is none.
    SceneObject* child(std::size_t index) const;
    SceneObject* findChild(std::string_view name) const;
    int siblingIndex() const;
    // Moves the object to place `index` among its parent's children (the last place when
    // `index` is beyond it); children draw and take presses in this order. Top-level objects
    // keep their place.
    void setSiblingIndex(std::size_t index);

    // Objects marked here are kept when another scene loads (with their children).
    void setSurvivesLoads(bool survives);
    bool survivesLoads() const { return survivesLoads_; }
    bool isDestroyRequested() const { return destroyRequested_; }

    // Adds a component. On an object that is alive and active its created and enabled steps run
    // at once; while a scene or template is being built they run when the build ends.
    template <typename T, typename... Args>
    T& add(Args&&... args);
    // The first component of class T (or derived from it), or nullptr.
    template <typename T>
    T* get() const;
    template <typename T>
    std::vector<T*> getAll() const;
    // Components of class T on this object and every descendant, in hierarchy order.
    template <typename T>
    std::vector<T*> getInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getInParent() const;
    const std::vector<std::shared_ptr<Behaviour>>& components() const { return components_; }
    // The first component whose class is named `className` (for by-name tools), or nullptr.
    Behaviour* findComponent(std::string_view className) const;
    // Asks for the component's removal at the end of the frame.
    void removeComponent(Behaviour& component);

    // Calls operation `name` on every component of this object that declares it. With
    // requireReceiver an object where none does logs an error.
    void sendMessage(std::string_view name, const Value& arg = {}, bool requireReceiver = true);

  private:
    friend class World;

    void attachComponent(std::shared_ptr<Behaviour> component, const ClassInfo& info);
    void refreshActiveInHierarchy();
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::shared_ptr<Behaviour>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool born_ = false;  // set when its build has ended; until then no step runs
    bool survivesLoads_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

}  // namespace quorvik

#include "platform/core/Registry.h"

namespace quorvik {

template <typename T, typename... Args>
T& SceneObject::add(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attachComponent(std::move(component), Registry::shared().of<T>());
    return ref;
}

template <typename T>
Behaviour* addComponentTo(SceneObject& object) {
    return &object.add<T>();
}

template <typename T>
T* SceneObject::get() const {
    for (const auto& c : components_) {
        if (c->destroyRequested_) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroyRequested_) {
            out.push_back(typed);
        }
    }
    return out;
}

template <typename T>
void SceneObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (T* c : getAll<T>()) {
        out.push_back(c);
    }
    for (const SceneObject* child : children_) {
        child->collectInChildren(out, includeInactive);
    }
}

template <typename T>
std::vector<T*> SceneObject::getInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
}

template <typename T>
T* SceneObject::getInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (T* c = o->get<T>()) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace quorvik
