#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ColorTarget.h"
#include "platform/ui/TouchTarget.h"

namespace quorvik {

// How much of an image is drawn: all of it, or the part given by its fill amount, growing
// from the left edge (Horizontal) or sweeping round from the top (Radial).
enum class FillMethod { None, Horizontal, Radial };

template <typename E>
struct EnumNames;
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::string_view, 3> kNames = {"None", "Horizontal", "Radial"};
};

// A picture on a canvas, tinted by its colour and stretched over its object's UiRect.
class Image : public Behaviour, public ColorTarget, public TouchTarget {
  public:
    static void describe(ClassInfo& c);

    Image() = default;
    explicit Image(std::string picture_) : picture(std::move(picture_)) {}

    std::string picture;  // a named picture asset; empty draws a plain box
    FillMethod fillMethod = FillMethod::None;
    bool touchReception = true;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1 (a value that is not a number counts as 0), so a bar drained by a
    // per-frame step stops at empty.
    void setFillAmount(float amount);

    Color color() const override { return color_; }
    void setColor(const Color& color) override { color_ = color; }
    bool receivesTouches() const override { return touchReception; }

  private:
    Color color_ = Color::white();
    float fillAmount_ = 1.0f;
};

}  // namespace quorvik
