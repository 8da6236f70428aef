#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/tween/TweenRequest.h"

namespace quorvik {

class MainMenu;
class SceneObject;

// One tween request of a page's show or hide: which element of the menu, what it animates,
// where to, how long and along which curve, and the menu operation to call when it ends.
struct PageMove {
    Handle<SceneObject> MainMenu::*element;
    TweenProperty property;
    Vec3 to;
    float time;
    const char* ease;
    float delay = 0.0f;
    const char* callback = nullptr;
};

// The menu's pages as tables of tween requests, each list in the order its operation issues
// them. On screen an element stands at local position (0, 0, 0) or at scale 1; the hide targets
// lie off the screen, which is 1080 canvas units wide.
class MenuPages {
  public:
    static const std::vector<PageMove>& showMain();
    // In the reverse order of the show list.
    static const std::vector<PageMove>& hideMain();
    static const std::vector<PageMove>& showCharacters();
    static const std::vector<PageMove>& hideCharacters();
    static const std::vector<PageMove>& showDaily();
    static const std::vector<PageMove>& hideDaily();
    // The hourly page moves like the daily one, element for element; it has no third ad tile.
    static const std::vector<PageMove>& showHourly();
    static const std::vector<PageMove>& hideHourly();
    static const std::vector<PageMove>& showOptions();
    static const std::vector<PageMove>& hideOptions();
};

}  // namespace quorvik
