#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Value.h"
#include "platform/schedule/Routine.h"

namespace quorvik {

class ClassInfo;
class Collider;
class Random;
class Runtime;
class SceneManager;
class SceneObject;
class Time;
class Transform;
class World;
struct Collision;

// The base of every game component. The runtime calls the steps below; a component overrides
// the ones it needs. Order within one object: components in the order they were added.
//
// - created: once, when the object is first active in the scene (fields are already set);
// - enabled / disabled: whenever the component starts or stops taking part (its enabled flag
//   or its object's activation changes);
// - started: once, before the component's first frame step;
// - physics step, frame step, after-all-updates step: every fixed step / frame while enabled;
// - trigger and collision begin/end, pointer press/drag/release on this object's collider,
//   became hidden: reported by the physics, input and render services;
// - destroyed: once, when the component or its object is destroyed (also with its scene).
class Behaviour : public std::enable_shared_from_this<Behaviour> {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    Runtime& runtime() const;
    // Shortcuts to the runtime's services that almost every component uses.
    const Time& time() const;
    Random& random() const;
    SceneManager& scenes() const;

    const ClassInfo& classInfo() const { return *classInfo_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the scene.
    bool isActiveAndEnabled() const { return running_; }
    bool isStarted() const { return started_; }
    bool isDestroyed() const { return destroyed_; }
    // A destroy or removal request is pending (it is carried out at the end of the frame).
    bool isDestroyRequested() const { return destroyRequested_; }

    // Calls operation `name` of this component after `delay` seconds of scaled time.
    void callLater(std::string_view name, float delay);
    // Calls operation `name` after `delay`, then every `period` seconds.
    void callRepeating(std::string_view name, float delay, float period);
    // Cancels every pending delayed and repeating call of this component.
    void cancelCalls();
    // Whether a delayed or repeating call of this component is pending (for any name if empty).
    bool isCallPending(std::string_view name = {}) const;

    // Runs `routine` until its first wait, then on from frame to frame; it ends when this
    // component's object is deactivated or destroyed.
    void startRoutine(Routine routine);
    void stopRoutines();

    // Steps, called by the runtime. Public so that every service can deliver its reports.
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onStarted() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onAfterUpdates() {}
    virtual void onTriggerBegin(Collider& /*other*/) {}
    virtual void onTriggerEnd(Collider& /*other*/) {}
    virtual void onCollisionBegin(const Collision& /*collision*/) {}
    virtual void onCollisionEnd(const Collision& /*collision*/) {}
    virtual void onPointerPress() {}
    virtual void onPointerDrag() {}
    virtual void onPointerRelease() {}
    virtual void onBecameHidden() {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}

  private:
    friend class SceneObject;
    friend class World;

    SceneObject* object_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    unsigned long creationSeq_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;  // between an enabled step and the matching disabled step
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

}  // namespace quorvik
