/*
 * Fills a RacerLook with the colours, low sun and roadside of a suburb at sunset and has
 * RacerLevel build the level from it.
 */
#include "racer/scenes/UrbanScene.h"

#include "racer/scenes/RacerLevel.h"
#include "racer/scenes/RacerLook.h"

namespace quorvik {

void UrbanScene::build(World& world) {
    // Suburbs at sunset: brick blocks between trees under a warm sky.
    RacerLook look;
    look.skyTop = Color::bytes(90, 80, 160);
    look.skyHorizon = Color::bytes(255, 170, 110);
    look.fog = Color::bytes(240, 165, 120);
    look.fogDensity = 0.0045f;
    look.sun = Color::bytes(255, 190, 140);
    look.sunAngles = {20.0f, 40.0f, 0.0f};
    look.ambient = Color::bytes(120, 95, 100);
    look.road = Color::bytes(190, 175, 170);
    look.verge = Color::bytes(120, 140, 80);
    look.roadside = RacerLook::Roadside::Mixed;
    look.buildingA = Color::bytes(180, 90, 70);
    look.buildingB = Color::bytes(210, 170, 120);
    // Buildings half as high as the city's.
    look.floors = 0.5f;
    // night keeps its default of false, so the street lights stand here without the night setting.
    look.streetLights = true;
    look.backdrop = Color::bytes(150, 90, 110);
    look.retryOperation = "Retry2";
    RacerLevel::build(world, look);
}

}  // namespace quorvik
