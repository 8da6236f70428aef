#include "scenes/BuildTable.h"

#include "platform/scene/SceneManager.h"
#include "scenes/CityScene.h"
#include "scenes/FirstLoadingScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/HighwayScene.h"
#include "scenes/NightScene.h"
#include "scenes/UrbanScene.h"

namespace quorvik {

void BuildTable::install(SceneManager& scenes) {
    // Scene names are data: the games load several of these by name. The names of 0, 1, 6 and
    // 9 are never used to load them and only label the table.
    scenes.define(kFirstLoading, "FirstLoading", FirstLoadingScene::build);
    scenes.define(kRacerMenu, "RacerMenu", {});
    scenes.define(kHighway, "highWayGameplay", HighwayScene::build);
    scenes.define(kCity, "cityGameplay", CityScene::build);
    scenes.define(kNight, "NightGameplay", NightScene::build);
    scenes.define(kUrban, "UrbanGameplay", UrbanScene::build);
    scenes.define(kDropSplash, "DropSplash", {});
    scenes.define(kMainMenu, "MainMenu", {});
    // The play scene reloads itself by index as well as by name, so it has one.
    scenes.define(kGamePlay, "GamePlay", GamePlayScene::build);
    scenes.define(kHub, "Hub", {});
    scenes.define(kNativeAd, "NativeAdScene", {});
}

}  // namespace quorvik
