#include "scenes/BuildTable.h"

#include <memory>
#include <string>

#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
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
    // The racer's four levels are one level builder with four looks, still in code; their
    // bikes and traffic are template files, copied while the level runs.
    const auto racerLevel = [library](SceneBuilder build) -> SceneBuilder {
        return [library, build](World& world) {
            build(world);
            for (const std::string& name : library->templateNames()) {
                world.templates().define(name, [library, name](World& w) {
                    return library->buildTemplate(w, name, nullptr);
                });
            }
        };
    };
    scenes.setBuilder("highWayGameplay", racerLevel(HighwayScene::build));
    scenes.setBuilder("cityGameplay", racerLevel(CityScene::build));
    scenes.setBuilder("NightGameplay", racerLevel(NightScene::build));
    scenes.setBuilder("UrbanGameplay", racerLevel(UrbanScene::build));
    return true;
}

}  // namespace quorvik
