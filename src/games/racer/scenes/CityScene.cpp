/*
 * Describes the level's look in a RacerLook and passes it with the world to RacerLevel::build;
 * fields not set here keep RacerLook's own defaults.
 */
#include "racer/scenes/CityScene.h"

#include "racer/scenes/RacerLevel.h"
#include "racer/scenes/RacerLook.h"

namespace quorvik {

void CityScene::build(World& world) {
    // A city avenue by day: towers on both sides, pavements and street lights.
    RacerLook look;
    look.skyTop = Color::bytes(120, 160, 210);
    look.skyHorizon = Color::bytes(215, 222, 230);
    // Only 8 to 10 steps per channel darker than the horizon, so what fades into the fog ends
    // close to the sky's colour there.
    look.fog = Color::bytes(205, 212, 222);
    look.fogDensity = 0.004f;
    look.sun = Color::bytes(255, 250, 240);
    look.ambient = Color::bytes(120, 122, 130);
    look.road = Color::bytes(175, 175, 182);
    look.verge = Color::bytes(150, 150, 155);
    look.roadside = RacerLook::Roadside::Buildings;
    look.buildingA = Color::bytes(170, 185, 205);
    look.buildingB = Color::bytes(215, 200, 175);
    look.streetLights = true;
    look.backdrop = Color::bytes(150, 165, 185);
    look.retryOperation = "Retry";
    RacerLevel::build(world, look);
}

}  // namespace quorvik
