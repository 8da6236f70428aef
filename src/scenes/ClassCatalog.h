#pragma once

#include <vector>

#include "shared/session/SessionKeeper.h"

namespace quorvik {

// Enters every described class of the app in the registry at start, so that names used by
// scenarios and tools can be checked before anything runs, and joins the games to the shared
// pieces that act for them.
class ClassCatalog {
  public:
    static void registerAll();
    // Each game with a session: its scenes and how its session ends.
    static std::vector<SessionKeeper::Game> sessions();
};

}  // namespace quorvik
