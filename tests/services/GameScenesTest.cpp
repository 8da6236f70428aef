#include <gtest/gtest.h>

#include <string_view>

#include "platform/scene/SceneManager.h"
#include "scenes/BuildTable.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {
namespace {

// The games ask for scenes by these names only: each must be in the build table, or the button
// that opens it would only log.
TEST(GameScenes, EveryNameTheGamesOpenIsInTheBuildTable) {
    SceneManager scenes;
    ASSERT_TRUE(BuildTable::install(scenes));
    for (std::string_view name :
         {GameScenes::kFirstLoading, GameScenes::kRacerMenu, GameScenes::kHighway,
          GameScenes::kCity, GameScenes::kNight, GameScenes::kUrban, GameScenes::kDropSplash,
          GameScenes::kDropMenu, GameScenes::kDropPlay, GameScenes::kHub, GameScenes::kNative,
          GameScenes::kNativeAdScene, GameScenes::kLogoSplash}) {
        EXPECT_NE(scenes.find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace quorvik
