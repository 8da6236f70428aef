#include "scenes/BuildTable.h"

#include <memory>
#include <string>

#include "drop/scenes/PlatformSets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneTable.h"
#include "racer/scenes/CityScene.h"
#include "racer/scenes/HighwayScene.h"
#include "racer/scenes/NightScene.h"
#include "racer/scenes/UrbanScene.h"

namespace quorvik {

std::shared_ptr<SceneLibrary> BuildTable::library() {
    auto library = std::make_shared<SceneLibrary>(SceneLibrary::defaultFolder());
    PlatformSets::define(*library);
    return library;
}

bool BuildTable::install(SceneManager& scenes) {
    auto library = BuildTable::library();
    if (!SceneTable::install(library, scenes)) {
        return false;
    }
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
