#pragma once

namespace quorvik {

// Enters every game's meshes, pictures and sounds in the content catalogue, where the front
// end asks for them by name. The class catalogue does it at start; the icon tool, which needs
// only the pictures, does it alone.
class GameContent {
  public:
    static void registerAll();
};

}  // namespace quorvik
