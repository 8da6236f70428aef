#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ColorTarget.h"
#include "platform/ui/TouchTarget.h"

namespace quorvik {

// A whole picture on a canvas, drawn as it is over its object's UiRect (a switch's on/off
// picture, a rating star).
class RawImage : public Behaviour, public ColorTarget, public TouchTarget {
  public:
    static void describe(ClassInfo& c);

    RawImage() = default;
    explicit RawImage(std::string picture_) : picture(std::move(picture_)) {}

    std::string picture;
    bool touchReception = true;

    Color color() const override { return color_; }
    void setColor(const Color& color) override { color_ = color; }
    bool receivesTouches() const override { return touchReception; }

  private:
    Color color_ = Color::white();
};

}  // namespace quorvik
