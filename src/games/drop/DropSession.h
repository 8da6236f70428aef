#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

class ContinueGame;
class GameManager;
class GamePlayUi;
class MainMenu;
class MouseDrag;
class OfflineAds;
class PlayerController;
class crossrotate;
class playerselection;

// What the drop game's class-wide names hold while the player is in the drop game (its splash
// screens, menu and play scene): the pieces each scene publishes. The names keep their
// spelling (GameManager::instance(), GameData::currentScene()...) and read from here. A trip
// to another game starts it afresh but for `kept`.
struct DropSession {
    // The drop game's scenes: loading any other one leaves the drop game.
    static constexpr std::array<std::string_view, 4> kScenes{
        GameScenes::kDropSplash, GameScenes::kDropMenu, GameScenes::kDropPlay,
        GameScenes::kLogoSplash};

    static DropSession& current();
    static void leave();
    static void drop();

    // What the drop game keeps for the whole run of the app, through trips to the other game,
    // as it always has: the page name the back key dispatches on until a page sets it, the
    // reward a video owes, the next house-ad picture (the pictures go round across visits) and
    // the balls' gravity.
    struct Kept {
        std::string currentScene;
        std::string reward;
        int fullScreenAd_no = 0;
        float GlobalGravity = -9.8f;
    };
    Kept kept;

    Handle<GameManager> manager;
    Handle<PlayerController> ball;
    Handle<MouseDrag> drag;
    Handle<GamePlayUi> playUi;
    Handle<crossrotate> cross;
    Handle<ContinueGame> continuePage;
    Handle<OfflineAds> houseAds;
    Handle<MainMenu> menu;
    Handle<playerselection> characters;
};

}  // namespace quorvik
