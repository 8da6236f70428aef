/*
 * Tells whether the active scene's name matches exactly, including upper and lower case.
 */
#include "shared/scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"

namespace quorvik {

bool GameScenes::isActive(const SceneManager& scenes, std::string_view name) {
    return scenes.activeName() == name;
}

}  // namespace quorvik
