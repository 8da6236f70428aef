#include "scenes/BuildTable.h"

#include "platform/scene/SceneManager.h"
#include "scenes/FirstLoadingScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MainMenuScene.h"

namespace quorvik {

void BuildTable::install(SceneManager& scenes) {
    // Scene names are data: the games load several of these by name. The names of 0, 1, 6 and
    // 9 are never used to load them and only label the table.
    scenes.define(kFirstLoading, "FirstLoading", FirstLoadingScene::build);
    scenes.define(kRacerMenu, "RacerMenu", {});
    scenes.define(kHighway, "highWayGameplay", {});
    scenes.define(kCity, "cityGameplay", {});
    scenes.define(kNight, "NightGameplay", {});
    scenes.define(kUrban, "UrbanGameplay", {});
    scenes.define(kDropSplash, "DropSplash", {});
    scenes.define(kMainMenu, "MainMenu", MainMenuScene::build);
    // The play scene reloads itself by index as well as by name, so it has one.
    scenes.define(kGamePlay, "GamePlay", GamePlayScene::build);
    scenes.define(kHub, "Hub", {});
    scenes.define(kNativeAd, "NativeAdScene", {});
}

}  // namespace quorvik
