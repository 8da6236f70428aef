#include "scenes/BuildTable.h"

#include <memory>

#include "platform/scene/SceneManager.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneTable.h"
#include "scenes/GamePlayScene.h"

namespace quorvik {

bool BuildTable::install(SceneManager& scenes) {
    auto library = std::make_shared<SceneLibrary>(SceneLibrary::defaultFolder());
    if (!SceneTable::install(library, scenes)) {
        return false;
    }
    // The play scene is still built in code until its file is written.
    scenes.setBuilder("GamePlay", GamePlayScene::build);
    return true;
}

}  // namespace quorvik
