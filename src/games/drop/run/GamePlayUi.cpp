/*
 * Restarts a run by restoring normal time and loading the play scene afresh; the handle others
 * reach it through is kept in the current drop session and set when this control starts.
 */
#include "drop/run/GamePlayUi.h"

#include "drop/DropSession.h"
#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

void GamePlayUi::describe(ClassInfo& c) {
    c.staticField("instance", &GamePlayUi::instance).op("Restart", &GamePlayUi::Restart);
}

void GamePlayUi::onStarted() {
    instance() = this;
}

void GamePlayUi::Restart() {
    runtime().time().setTimeScale(1.0f);
    scenes().load(GameScenes::kDropPlay);
}

Handle<GamePlayUi>& GamePlayUi::instance() {
    return DropSession::current().playUi;
}

}  // namespace quorvik
