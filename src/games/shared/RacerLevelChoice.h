#pragma once

#include <string>

namespace quorvik {

// The racer level scene to load next, chosen on the racer's level picker. The picker owns the
// choice (levelSelection.levelName is this value); the drop game's loading spinner, which leads
// into the race, only reads it, so neither game includes the other.
struct RacerLevelChoice {
    // It starts at a level that exists, so that a loading screen shown before any choice still
    // has a level to load.
    static inline std::string levelName = "highWayGameplay";
};

}  // namespace quorvik
