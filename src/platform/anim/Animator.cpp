/*
 * Holds named triggers and bools as plain state that the animation side polls. Setting a trigger
 * raises its flag and adds to its count; taking or resetting it lowers the flag and leaves the
 * count alone. The queries use find(), so asking about an unknown name adds no entry.
 */
#include "platform/anim/Animator.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void Animator::describe(ClassInfo& c) {
    c.field("controller", &Animator::controller)
        .op("SetTrigger", &Animator::setTrigger)
        .op("ResetTrigger", &Animator::resetTrigger);
}

void Animator::setTrigger(const std::string& name) {
    Trigger& t = triggers_[name];
    t.set = true;
    ++t.count;
}

void Animator::resetTrigger(const std::string& name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) {
        it->second.set = false;
    }
}

bool Animator::isTriggerSet(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second.set;
}

int Animator::triggerCount(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() ? it->second.count : 0;
}

// Requests do not queue: after two setTrigger() calls the first take answers true and the second
// false, while triggerCount() stays 2.
bool Animator::consumeTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second.set) {
        return false;
    }
    it->second.set = false;
    return true;
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

}  // namespace quorvik
