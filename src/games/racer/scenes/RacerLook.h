#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace quorvik {

// What sets one racer level apart from the others; everything else about the four levels is
// the same (RacerLevel builds it). Colours are the level designer's.
struct RacerLook {
    enum class Roadside { Trees, Buildings, Mixed };

    Color skyTop;
    Color skyHorizon;
    Color fog;
    float fogDensity = 0.004f;
    Color sun = Color::white();
    float sunIntensity = 1.0f;
    Vec3 sunAngles{50.0f, -30.0f, 0.0f};
    Color ambient{0.35f, 0.35f, 0.38f};
    Color road{0.9f, 0.9f, 0.92f};
    Color verge;
    Roadside roadside = Roadside::Trees;
    Color buildingA;
    Color buildingB;
    // Building heights relative to the city's.
    float floors = 1.0f;
    // Windows that glow, street lights with their pools of light and a road that shines.
    bool night = false;
    bool streetLights = false;
    // A skyline of towers far ahead, in this colour.
    bool skyline = true;
    Color backdrop;
    // The end menu's retry operation that reloads this level.
    std::string retryOperation;
};

}  // namespace quorvik
