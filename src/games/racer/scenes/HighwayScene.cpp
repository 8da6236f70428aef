/*
 * Fills a RacerLook with the colours, fog and light of a daylight highway and passes it to
 * RacerLevel, which builds the level from it.
 */
#include "racer/scenes/HighwayScene.h"

#include "racer/scenes/RacerLevel.h"
#include "racer/scenes/RacerLook.h"

namespace quorvik {

void HighwayScene::build(World& world) {
    // A daylight highway through green country under a clear sky.
    RacerLook look;
    look.skyTop = Color::bytes(70, 140, 230);
    look.skyHorizon = Color::bytes(190, 220, 245);
    // Fog and horizon share one colour, so the far road fades into the sky.
    look.fog = Color::bytes(190, 220, 245);
    look.fogDensity = 0.0035f;
    look.sun = Color::bytes(255, 246, 228);
    look.sunIntensity = 1.1f;
    look.ambient = Color::bytes(110, 120, 135);
    look.road = Color::bytes(200, 200, 205);
    look.verge = Color::bytes(90, 160, 70);
    look.roadside = RacerLook::Roadside::Trees;
    look.skyline = false;
    look.retryOperation = "Retry3";
    RacerLevel::build(world, look);
}

}  // namespace quorvik
