#pragma once

#include <type_traits>

#include "platform/scene/Behaviour.h"

namespace quorvik {

// The repeated steps a component class may override. The world walks a step only over the
// components whose class overrides it, and the visibility pass tracks only objects with a
// component that listens for became-hidden.
enum StepOverride : unsigned {
    kOverridesPhysicsStep = 1u << 0,
    kOverridesFrame = 1u << 1,
    kOverridesAfterUpdates = 1u << 2,
    kOverridesBecameHidden = 1u << 3,
    kOverridesAll = 0xfu,
};

namespace detail {

// True when `&T::step` names Behaviour's own empty step, i.e. neither T nor a class between it
// and Behaviour declares the step. A step that T hides as private cannot be named from here:
// it counts as overridden, so that it still runs.
template <typename M>
constexpr bool isBehaviourStep = std::is_same_v<M, void (Behaviour::*)()>;

template <typename T>
constexpr bool inheritsPhysicsStep = requires {
    requires isBehaviourStep<decltype(&T::onPhysicsStep)>;
};
template <typename T>
constexpr bool inheritsFrame = requires {
    requires isBehaviourStep<decltype(&T::onFrame)>;
};
template <typename T>
constexpr bool inheritsAfterUpdates = requires {
    requires isBehaviourStep<decltype(&T::onAfterUpdates)>;
};
template <typename T>
constexpr bool inheritsBecameHidden = requires {
    requires isBehaviourStep<decltype(&T::onBecameHidden)>;
};

}  // namespace detail

// The steps component class T overrides, as StepOverride bits.
template <typename T>
constexpr unsigned stepOverridesOf() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    unsigned steps = 0;
    steps |= detail::inheritsPhysicsStep<T> ? 0u : kOverridesPhysicsStep;
    steps |= detail::inheritsFrame<T> ? 0u : kOverridesFrame;
    steps |= detail::inheritsAfterUpdates<T> ? 0u : kOverridesAfterUpdates;
    steps |= detail::inheritsBecameHidden<T> ? 0u : kOverridesBecameHidden;
    return steps;
}

}  // namespace quorvik
