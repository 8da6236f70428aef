#pragma once

#include <string_view>

namespace quorvik {

// Calls into the drop game's menu (MainMenu.instance) by operation name, the way its buttons
// reach it. Where no menu is loaded the call is skipped.
class MenuCalls {
  public:
    // True when a menu was there to take the call.
    static bool call(std::string_view operation);
};

}  // namespace quorvik
