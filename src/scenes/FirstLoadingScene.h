#pragma once

namespace quorvik {

class World;

// The app's first scene. It holds what must exist for the whole run (the audio keeper with the
// music and the sound effects), which survives every later load.
class FirstLoadingScene {
  public:
    static void build(World& world);
};

}  // namespace quorvik
