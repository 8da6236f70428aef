#pragma once

#include <string_view>

namespace quorvik {

class SceneManager;

// The scenes the games open or recognise, by their names in the build table (scenes/build.yaml),
// which alone says where each one is: a scene is asked for by name and its index read from the
// table, so moving a scene in the table moves nothing here. An unknown name is an error line
// from the scene manager, and no load.
struct GameScenes {
    static constexpr std::string_view kFirstLoading = "FirstLoading";
    static constexpr std::string_view kRacerMenu = "RacerMenu";
    static constexpr std::string_view kHighway = "highWayGameplay";
    static constexpr std::string_view kCity = "cityGameplay";
    static constexpr std::string_view kNight = "NightGameplay";
    static constexpr std::string_view kUrban = "UrbanGameplay";
    static constexpr std::string_view kDropSplash = "DropSplash";
    static constexpr std::string_view kDropMenu = "MainMenu";
    static constexpr std::string_view kDropPlay = "GamePlay";
    static constexpr std::string_view kHub = "Hub";
    static constexpr std::string_view kNative = "Native";
    static constexpr std::string_view kLogoSplash = "LogoSplash";
    static constexpr std::string_view kNativeAdScene = "NativeAdScene";

    // Whether the scene now loaded is the named one.
    static bool isActive(const SceneManager& scenes, std::string_view name);
};

}  // namespace quorvik
