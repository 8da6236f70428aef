#include "scenes/BuildTable.h"

#include <memory>

#include "platform/scene/SceneManager.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneTable.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MainMenuScene.h"

namespace quorvik {

bool BuildTable::install(SceneManager& scenes) {
    auto library = std::make_shared<SceneLibrary>(SceneLibrary::defaultFolder());
    if (!SceneTable::install(library, scenes)) {
        return false;
    }
    // The play scene and the menu are still built in code until their files are written.
    scenes.setBuilder("GamePlay", GamePlayScene::build);
    scenes.setBuilder("MainMenu", MainMenuScene::build);
    return true;
}

}  // namespace quorvik
