#include "racer/scenes/NightScene.h"

#include "racer/scenes/RacerLevel.h"
#include "racer/scenes/RacerLook.h"

namespace quorvik {

void NightScene::build(World& world) {
    // The city at night after rain: lit windows, street lights and their pools of light on a
    // dark road that shines.
    RacerLook look;
    look.skyTop = Color::bytes(6, 8, 24);
    look.skyHorizon = Color::bytes(30, 30, 70);
    look.fog = Color::bytes(16, 18, 42);
    look.fogDensity = 0.005f;
    look.sun = Color::bytes(140, 150, 210);
    look.sunIntensity = 0.55f;
    look.sunAngles = {35.0f, 20.0f, 0.0f};
    look.ambient = Color::bytes(40, 42, 70);
    look.road = Color::bytes(120, 130, 165);
    look.verge = Color::bytes(45, 45, 60);
    look.roadside = RacerLook::Roadside::Buildings;
    look.buildingA = Color::bytes(40, 44, 70);
    look.buildingB = Color::bytes(60, 50, 70);
    look.night = true;
    look.streetLights = true;
    look.backdrop = Color::bytes(70, 70, 120);
    look.retryOperation = "Retry1";
    RacerLevel::build(world, look);
}

}  // namespace quorvik
