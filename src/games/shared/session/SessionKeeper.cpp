/*
 * Compares the scene being built with each game's list and calls leave where it is absent, so a
 * scene that two games list keeps both sessions.
 */
#include "shared/session/SessionKeeper.h"

#include <algorithm>
#include <utility>

#include "platform/scene/SceneManager.h"

namespace quorvik {

SessionKeeper::SessionKeeper(std::vector<Game> games) : games_(std::move(games)) {}

SessionKeeper::~SessionKeeper() {
    for (const Game& game : games_) {
        game.drop();
    }
}

void SessionKeeper::sceneBuilding(Runtime& /*runtime*/, const SceneInfo& scene) {
    for (const Game& game : games_) {
        if (std::find(game.scenes.begin(), game.scenes.end(), scene.name) == game.scenes.end()) {
            game.leave();
        }
    }
}

}  // namespace quorvik
