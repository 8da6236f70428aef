#pragma once

namespace quorvik {

// A UI graphic that the pointer can land on. Graphics implement it beside Behaviour; one whose
// touch reception is off lets presses through to what lies under it.
class TouchTarget {
  public:
    virtual ~TouchTarget() = default;
    virtual bool receivesTouches() const = 0;
};

}  // namespace quorvik
