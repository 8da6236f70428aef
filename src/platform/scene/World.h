#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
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
    // The first live component of class T or of a class derived from it (as SceneObject::get
    // answers on one object), in creation order, on an active object unless includeInactive.
    // Removed and destroyed components leave as soon as their removal is asked for. Cheap:
    // the world keeps one list per class and notes which lists answer for T.
    template <typename T>
    T* findComponent(bool includeInactive = false) const;
    // Every such component, in creation order.
    template <typename T>
    std::vector<T*> findComponents(bool includeInactive = false) const;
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
    using ClassList = std::vector<Behaviour*>;
    // The class lists whose class is T or derives from it.
    template <typename T>
    const std::vector<const ClassList*>& classLists() const;
    // A member of a list that answers for T, as a T.
    template <typename T>
    static T* as(Behaviour* b) {
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            return static_cast<T*>(b);
        } else {
            return dynamic_cast<T*>(b);
        }
    }
    static bool found(const Behaviour* b, bool includeInactive) {
        return !b->destroyRequested_ && (includeInactive || b->object().activeInHierarchy());
    }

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
    std::unordered_map<const ClassInfo*, ClassList> byClass_;
    // Which class lists answer a query for a type, worked out again once a list that was empty
    // has members (an empty list cannot say what its class derives from).
    struct ClassMatch {
        unsigned long generation = 0;
        std::vector<const ClassList*> lists;
    };
    mutable std::unordered_map<std::type_index, ClassMatch> matches_;
    unsigned long listGeneration_ = 1;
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
const std::vector<const World::ClassList*>& World::classLists() const {
    ClassMatch& match = matches_[std::type_index(typeid(T))];
    if (match.generation != listGeneration_) {
        match.generation = listGeneration_;
        match.lists.clear();
        // Each list holds one class only, so its first member speaks for all of them.
        for (const auto& [info, list] : byClass_) {
            if (!list.empty() && dynamic_cast<const T*>(list.front()) != nullptr) {
                match.lists.push_back(&list);
            }
        }
    }
    return match.lists;
}

template <typename T>
T* World::findComponent(bool includeInactive) const {
    Behaviour* first = nullptr;
    for (const ClassList* list : classLists<T>()) {
        for (Behaviour* b : *list) {
            if (found(b, includeInactive)) {
                if (first == nullptr || b->creationSeq_ < first->creationSeq_) {
                    first = b;
                }
                break;
            }
        }
    }
    return first != nullptr ? as<T>(first) : nullptr;
}

template <typename T>
std::vector<T*> World::findComponents(bool includeInactive) const {
    std::vector<Behaviour*> all;
    const auto& lists = classLists<T>();
    for (const ClassList* list : lists) {
        for (Behaviour* b : *list) {
            if (found(b, includeInactive)) {
                all.push_back(b);
            }
        }
    }
    if (lists.size() > 1) {
        std::sort(all.begin(), all.end(), [](const Behaviour* a, const Behaviour* b) {
            return a->creationSeq_ < b->creationSeq_;
        });
    }
    std::vector<T*> out;
    out.reserve(all.size());
    for (Behaviour* b : all) {
        out.push_back(as<T>(b));
    }
    return out;
}

}  // namespace quorvik
