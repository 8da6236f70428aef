#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The racer's level picker. Its choice is class-wide, so that the loading icon of the next
// scene can load the level by name.
class levelSelection : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The racer level scene to load next; a level that exists until the player picks one.
    static inline std::string levelName = "highWayGameplay";
};

}  // namespace quorvik
