#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateLibrary.h"

namespace quorvik {

class Runtime;

// Owns every object of the loaded scene and of the survivors, and runs the components' steps.
// Creations, destructions and removals asked for during a step never change a list that is
// being walked: new components join at the end, destructions wait for the end of the frame.
//
// A step walks only the components that can take it: the start pass those not started yet,
// and the physics, frame and after-updates steps those whose class overrides the step. Each
// list keeps the step order (execution order, then creation order), so a frame costs what the
// components that do something cost, however many others the scene holds.
class World {
  public:
    explicit World(Runtime& runtime);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Runtime& runtime() const { return runtime_; }

    // A new object, under `parent` or at the top level. Outside a build it is alive at once.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);

    // While a build is open, new objects wait; when the outermost build closes they all come
    // to life (created and enabled steps) in creation order. Scenes and templates build in one.
    class Build {
      public:
        explicit Build(World& world) : world_(world) { world_.beginBuild(); }
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;
        ~Build() { world_.endBuild(); }

      private:
        World& world_;
    };
    bool isBuilding() const { return buildDepth_ > 0; }

    TemplateLibrary& templates() { return templates_; }
    // A live copy of template `name` at a world position and rotation, optionally under a
    // parent; its created and enabled steps have run when this returns. nullptr (and an error
    // line) for an unknown name.
    SceneObject* instantiate(std::string_view name, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);
    SceneObject* instantiate(const TemplateRef& ref, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr) {
        return instantiate(ref.name, position, rotation, parent);
    }
    // A live copy under `parent`, placed by the template's own local position and rotation.
    SceneObject* instantiate(const TemplateRef& ref, SceneObject& parent);
    // A live top-level copy at the template's own position and rotation.
    SceneObject* instantiate(const TemplateRef& ref);

    // Destroys the object and its children at the end of this frame.
    void destroy(SceneObject& object);
    // Destroys it after `delay` seconds of scaled time (unless it is gone by then).
    void destroy(SceneObject& object, float delay);
    // Removes one component at the end of this frame.
    void destroy(Behaviour& component);

    // The first active object named `name`, or nullptr.
    SceneObject* find(std::string_view name) const;
    // The first object named `name`, active or not.
    SceneObject* findIncludingInactive(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // The first live component whose class is exactly T, in creation order, on an active
    // object unless includeInactive. Cheap: the world keeps one list per class.
    template <typename T>
    T* findComponent(bool includeInactive = false) const;
    // Every such component, in creation order.
    template <typename T>
    std::vector<T*> findComponents(bool includeInactive = false) const;
    // Every component whose class is exactly T, in creation order, active or not (removed and
    // destroyed ones leave as soon as their removal is asked for).
    template <typename T>
    std::vector<T*> componentsOfClass() const {
        return findComponents<T>(true);
    }
    // Components whose class overrides the became-hidden step, in creation order; ones whose
    // removal is pending stay until the end of the frame.
    const std::vector<Behaviour*>& hiddenListeners() const { return hiddenListeners_; }
    // The first live component whose class is named `className`.
    Behaviour* findComponent(std::string_view className, bool includeInactive = false) const;
    // Every active object, in creation order.
    void forEachActive(const std::function<void(SceneObject&)>& visit) const;
    const std::vector<std::shared_ptr<SceneObject>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Frame steps, in the runtime's order.
    void runStarts();
    void runPhysicsSteps();
    void runFrameSteps();
    void runAfterUpdates();
    // Carries out the destroy requests of the frame.
    void flushDestroyed();
    // Destroys at once every object whose top-level object does not survive loads.
    void unloadScene();
    // Destroys everything (shutdown).
    void clear();

  private:
    friend class SceneObject;
    friend class Behaviour;

    void beginBuild() { ++buildDepth_; }
    void endBuild();
    void registerComponent(Behaviour& component);
    void attached(Behaviour& component);
    // Runs the created step (once) and the enabled step of a component whose object is alive
    // and active.
    void wake(Behaviour& component);
    void sleep(Behaviour& component);
    void markForDestroy(SceneObject& object);
    void destroyNow(SceneObject& object);
    void retire(Behaviour& component);
    void sortComponentsIfNeeded();
    template <typename Step>
    void runStep(const std::vector<Behaviour*>& list, Step step);
    // Appends to a list kept in step order, noting when the lists need sorting.
    void joinStepList(std::vector<Behaviour*>& list, Behaviour& component);
    template <typename T>
    const std::vector<Behaviour*>* classList() const;

    Runtime& runtime_;
    TemplateLibrary templates_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> components_;  // creation order
    // In step order (execution order, then creation order):
    std::vector<Behaviour*> unstarted_;     // not started yet (running or not)
    std::vector<Behaviour*> physicsSteps_;  // whose class overrides each step
    std::vector<Behaviour*> frameSteps_;
    std::vector<Behaviour*> afterUpdates_;
    std::vector<Behaviour*> hiddenListeners_;  // creation order
    std::unordered_map<const ClassInfo*, std::vector<Behaviour*>> byClass_;
    std::vector<SceneObject*> unborn_;
    std::vector<std::weak_ptr<Behaviour>> addedDuringBuild_;
    std::vector<std::weak_ptr<SceneObject>> destroyQueue_;
    std::vector<std::weak_ptr<Behaviour>> removeQueue_;
    int buildDepth_ = 0;
    unsigned long nextSeq_ = 0;
    bool needsSort_ = false;
    bool startsDue_ = false;  // a component not started yet has begun to run since the last walk
    bool hasRetired_ = false;
};

template <typename T>
const std::vector<Behaviour*>* World::classList() const {
    auto it = byClass_.find(&Registry::shared().of<T>());
    return it != byClass_.end() ? &it->second : nullptr;
}

template <typename T>
T* World::findComponent(bool includeInactive) const {
    if (const auto* list = classList<T>()) {
        for (Behaviour* b : *list) {
            if (!b->destroyRequested_ && (includeInactive || b->object().activeInHierarchy())) {
                return static_cast<T*>(b);
            }
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> World::findComponents(bool includeInactive) const {
    std::vector<T*> out;
    if (const auto* list = classList<T>()) {
        out.reserve(list->size());
        for (Behaviour* b : *list) {
            if (!b->destroyRequested_ && (includeInactive || b->object().activeInHierarchy())) {
                out.push_back(static_cast<T*>(b));
            }
        }
    }
    return out;
}

}  // namespace quorvik
