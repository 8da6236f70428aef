/*
 * Asks for one fixed scene on start, with no random draw; the same request can be made by name
 * through the registered op.
 */
#include "drop/menu/randomscenes.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneManager.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

void randomscenes::describe(ClassInfo& c) {
    c.op("Scenes", &randomscenes::Scenes);
}

void randomscenes::onStarted() {
    Scenes();
}

void randomscenes::Scenes() {
    scenes().load(GameScenes::kRacerMenu);
}

}  // namespace quorvik
