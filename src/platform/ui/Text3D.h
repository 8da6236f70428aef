#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ColorTarget.h"
#include "platform/ui/TextAlignment.h"

namespace quorvik {

// A text placed in the world at its object, facing along the object's -z axis, so a camera
// looking along +z reads it.
class Text3D : public Behaviour, public ColorTarget {
  public:
    static void describe(ClassInfo& c);

    Text3D() = default;
    explicit Text3D(std::string text_) : text(std::move(text_)) {}

    std::string text;
    float lineHeight = 0.1f;  // world units per line of text
    TextAlignment alignment = TextAlignment::Centre;
    // A rim around every glyph, in world units (0: none), for text that must read over a busy
    // world behind it, such as a HUD counter over the road.
    float outlineWidth = 0.0f;
    Color outlineColor = Color(0.02f, 0.02f, 0.08f, 0.75f);

    Color color() const override { return color_; }
    void setColor(const Color& color) override { color_ = color; }

  private:
    Color color_ = Color::white();
};

}  // namespace quorvik
