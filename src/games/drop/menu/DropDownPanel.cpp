/*
 * Flips a drop-down panel between open and closed on each call, with isDown deciding which way and
 * the current scene name kept in step.
 */
#include "drop/menu/DropDownPanel.h"

#include "drop/GameData.h"
#include "drop/menu/MenuElements.h"

namespace quorvik {

namespace {

constexpr float kPanelTime = 0.5f;
constexpr Vec3 kOpen{0.0f, -230.0f, 0.0f};
// Negative y mirrors the button and arrow vertically; setting the scale to Vec3::one() on closing
// undoes it.
constexpr Vec3 kFlipped{1.0f, -1.0f, 1.0f};

}  // namespace

void DropDownPanel::toggle() {
    if (!isDown) {
        isDown = true;
        MenuElements::moveTo(tweenDropDown, kOpen, kPanelTime, "spring");
        MenuElements::setLocalScale(dropDownBtn, kFlipped);
        MenuElements::setLocalScale(animArrow, kFlipped);
        GameData::currentScene() = "dropDown";
    } else {
        isDown = false;
        MenuElements::setLocalScale(dropDownBtn, Vec3::one());
        MenuElements::moveTo(tweenDropDown, Vec3::zero(), kPanelTime, "spring");
        MenuElements::setLocalScale(animArrow, Vec3::one());
        GameData::currentScene() = "Menu";
    }
}

}  // namespace quorvik
