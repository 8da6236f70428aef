#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Color.h"

namespace quorvik {

class RenderSettings;
class SceneObject;

// What lies behind the drop game menu's pages: the spinning tube and the fog, whose colour a
// scene control can step through a list. The fields are the menu's scene references and state
// under the menu's own names.
class MenuBackdrop {
  public:
    float platformRotateSpeed = 0.0f;  // degrees per second
    Handle<SceneObject> circle_Tube;
    float uv = 0.0f;  // scroll of the tube's textures, never wrapped
    int mColor = 0;
    std::vector<Color> endColor;  // fog colours, at least 5

    void step(float frameTime);
    // The next of the first five fog colours, wrapping to the first; fog on.
    void changeColor(RenderSettings* settings);
};

}  // namespace quorvik
