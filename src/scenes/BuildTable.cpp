#include "scenes/BuildTable.h"

#include <memory>

#include "platform/scene/SceneManager.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneTable.h"
#include "scenes/CityScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/HighwayScene.h"
#include "scenes/NightScene.h"
#include "scenes/UrbanScene.h"

namespace quorvik {

bool BuildTable::install(SceneManager& scenes) {
    auto library = std::make_shared<SceneLibrary>(SceneLibrary::defaultFolder());
    if (!SceneTable::install(library, scenes)) {
        return false;
    }
    // The play scene is still built in code until its file is written.
    scenes.setBuilder("GamePlay", GamePlayScene::build);
    // The racer's four levels are one level builder with four looks.
    scenes.setBuilder("highWayGameplay", HighwayScene::build);
    scenes.setBuilder("cityGameplay", CityScene::build);
    scenes.setBuilder("NightGameplay", NightScene::build);
    scenes.setBuilder("UrbanGameplay", UrbanScene::build);
    return true;
}

}  // namespace quorvik
