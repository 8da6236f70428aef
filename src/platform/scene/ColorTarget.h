#pragma once

#include "platform/math/Color.h"

namespace quorvik {

// Something on an object whose colour (and so its alpha) can be faded: a UI picture or text,
// a renderer's material. Components that have a colour implement it beside Behaviour.
class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    virtual Color color() const = 0;
    virtual void setColor(const Color& color) = 0;
};

}  // namespace quorvik
