#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ColorTarget.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TouchTarget.h"

namespace quorvik {

// A text on a canvas, laid out in its object's UiRect.
class TextLabel : public Behaviour, public ColorTarget, public TouchTarget {
  public:
    static void describe(ClassInfo& c);

    TextLabel() = default;
    explicit TextLabel(std::string text_) : text(std::move(text_)) {}

    std::string text;
    float fontSize = 40.0f;  // canvas units
    TextAlignment alignment = TextAlignment::Centre;
    // Off by default: a score or a caption drawn over the play area must not swallow the
    // presses meant for the world beneath it.
    bool touchReception = false;
    // A rim around every glyph, in canvas units (0: none), for text that must read over any
    // colour behind it, such as the score over the tube that cycles its colours.
    float outlineWidth = 0.0f;
    Color outlineColor = Color(0.02f, 0.02f, 0.08f, 0.75f);

    Color color() const override { return color_; }
    void setColor(const Color& color) override { color_ = color; }
    bool receivesTouches() const override { return touchReception; }

  private:
    Color color_ = Color::white();
};

}  // namespace quorvik
