#pragma once

#include "platform/core/Handle.h"

namespace quorvik {

class SceneObject;

// The panel that drops down over the drop game menu's main page, and its button and arrow,
// which turn upside down while it is open. The fields are the menu's scene references and
// state under the menu's own names.
class DropDownPanel {
  public:
    Handle<SceneObject> tweenDropDown;
    bool isDown = false;
    Handle<SceneObject> dropDownBtn;
    Handle<SceneObject> animArrow;

    // Open, it names the page "dropDown", where the back key does nothing; closed, "Menu".
    void toggle();
};

}  // namespace quorvik
