/*
 * Connects a component to the rest of the run through its owning object: object leads to world,
 * world to runtime, and the runtime to time, random numbers, scenes and the scheduler. Enabling is
 * passed on to the world, delayed calls and routines to the scheduler, with this component as
 * their owner.
 */
#include "platform/scene/Behaviour.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/schedule/Scheduler.h"

namespace quorvik {

// object_ is null until SceneObject::attachComponent sets it after construction, so a component's
// constructor must not use these accessors; onCreated is the earliest place.
Transform& Behaviour::transform() const {
    return object_->transform();
}
World& Behaviour::world() const {
    return object_->world();
}
Runtime& Behaviour::runtime() const {
    return object_->world().runtime();
}
const Time& Behaviour::time() const {
    return runtime().time();
}
Random& Behaviour::random() const {
    return runtime().random();
}
SceneManager& Behaviour::scenes() const {
    return runtime().scenes();
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the world is told, so steps run in response read the new value.
    enabled_ = enabled;
    if (enabled) {
        world().wake(*this);
    } else {
        world().sleep(*this);
    }
}

void Behaviour::callLater(std::string_view name, float delay) {
    // A name that does not resolve schedules nothing.
    if (const OperationInfo* op = Registry::resolve(classInfo(), name)) {
        runtime().scheduler().call(*this, *op, delay);
    }
}

void Behaviour::callRepeating(std::string_view name, float delay, float period) {
    if (const OperationInfo* op = Registry::resolve(classInfo(), name)) {
        runtime().scheduler().call(*this, *op, delay, period);
    }
}

void Behaviour::cancelCalls() {
    runtime().scheduler().cancelCalls(*this);
}

bool Behaviour::isCallPending(std::string_view name) const {
    return runtime().scheduler().isCallPending(*this, name);
}

void Behaviour::startRoutine(Routine routine) {
    runtime().scheduler().startRoutine(*this, std::move(routine));
}

void Behaviour::stopRoutines() {
    runtime().scheduler().stopRoutines(*this);
}

}  // namespace quorvik
