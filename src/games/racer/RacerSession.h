#pragma once

#include <array>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

class BIKECamera;
class GamePlayController;
class NitrousIndicator;
class SoundController;
class TotalCoins;
class UIControl;
class playerBIKEControl;

// What the racer's class-wide names hold while the player is in the racer (its menu and its
// levels): the pieces each scene publishes, the race's counters and flags. The names keep their
// spelling (GamePlayController::collectedCoinsCounts(), UIControl::Static()...) and read from
// here. Within the racer everything survives scene loads, as the menus and the end score
// expect; a trip to another game starts the racer afresh but for `kept`.
struct RacerSession {
    // The racer's scenes: loading any other one leaves the racer.
    static constexpr std::array<std::string_view, 5> kScenes{
        GameScenes::kRacerMenu, GameScenes::kHighway, GameScenes::kCity, GameScenes::kNight,
        GameScenes::kUrban};

    static RacerSession& current();
    static void leave();
    static void drop();

    // What the racer keeps for the whole run of the app, through trips to the other game: the
    // bike chosen and the price on the confirmation (the menu shows them again on return), the
    // road blocks' naming count, which only ever grows, and the heavy vehicle's flag, which
    // only its vehicle clears.
    struct Kept {
        int BIKEIndex = 0;
        int BIKECost = 0;
        int roadBlockCount = 1;
        bool isHeavyVechileOnScene = false;
    };
    Kept kept;

    Handle<GamePlayController> controller;
    int adsShown = 0;
    int levelFails1 = 0;
    int levelFails2 = 0;
    int collectedCoinsCounts = 0;
    int distanceTravelled = 0;
    bool isGameEnded = false;

    Handle<playerBIKEControl> rider;
    float isDoubleSpeed = 1.0f;
    Vec3 thisPosition;

    Handle<UIControl> hud;
    float shieldSeconds = 10.0f;
    float magnetSeconds = 15.0f;
    bool isBrakesOn = false;
    Handle<BIKECamera> camera;
    Handle<SoundController> sounds;
    Handle<NitrousIndicator> nitrousMeter;
    float NitrousCount = 0.0f;
    int bankedCoins = 0;

    int coinTurns = 0;
    bool isONMagetPower = false;

    Handle<TotalCoins> wallet;
    bool freeCoinsGiven = false;
    bool inAppFreeCoinsGiven = false;
};

}  // namespace quorvik
