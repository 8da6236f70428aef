/*
 * Steps an index round the models, shows the one it points at and stores the index on every step,
 * so browsing itself changes the saved choice with no confirming step. Left and right share
 * showBrowsed for the display and the store.
 */
#include "drop/menu/playerselection.h"

#include <string>

#include "drop/DropSession.h"
#include "drop/GameData.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

namespace {

// Sets where browsing wraps, whatever the length of players; a shorter list leads showBrowsed to
// its warning.
constexpr int kModels = 3;

}  // namespace

void playerselection::describe(ClassInfo& c) {
    c.staticField("instance", &playerselection::instance)
        .field("players", &playerselection::players)
        .field("SelectPlayer", &playerselection::SelectPlayer)
        .op("Left", &playerselection::Left)
        .op("right", &playerselection::right)
        .op("Play", &playerselection::Play)
        .op("SetPlayer", &playerselection::storePlayer);
}

void playerselection::onStarted() {
    instance() = this;
}

void playerselection::Left() {
    // Going left from 0 first sets 3, and the step below makes it 2, the last model.
    if (SelectPlayer <= 0) {
        SelectPlayer = kModels;
    }
    SelectPlayer -= 1;
    showBrowsed();
}

void playerselection::right() {
    // Going right from 2 first sets -1, and the step below makes it 0.
    if (SelectPlayer > kModels - 2) {
        SelectPlayer = -1;
    }
    SelectPlayer += 1;
    showBrowsed();
}

void playerselection::showBrowsed() {
    for (const Handle<SceneObject>& model : players) {
        if (SceneObject* o = model.get()) {
            o->setActive(false);
        }
    }
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (SelectPlayer >= 0 && SelectPlayer < static_cast<int>(players.size())) {
        if (SceneObject* o = players[static_cast<std::size_t>(SelectPlayer)].get()) {
            o->setActive(true);
        }
    } else {
        Log::warningf("playerselection: no model {} among {}", SelectPlayer, players.size());
    }
    // Stored even when no model could be shown for the index.
    SetPlayer(SelectPlayer);
}

void playerselection::Play() {
    SetPlayer(0);
    scenes().load(GameScenes::kRacerMenu);
}

// The same stored "Player" key as the drop menu's choice, through its one accessor.
void playerselection::SetPlayer(int player) {
    GameData::SetCurrentPlayer(player);
}

void playerselection::storePlayer(int player) {
    SetPlayer(player);
}

int playerselection::GetPlayer() {
    return GameData::GetCurrentPlayer();
}

Handle<playerselection>& playerselection::instance() {
    return DropSession::current().characters;
}

}  // namespace quorvik
