#pragma once

#include <string>
#include <vector>

#include "platform/scene/TemplateLibrary.h"

namespace quorvik {

// What the racer levels know of the templates they share (files in scenes/templates/): the six
// bikes of the catalogue and the ten traffic kinds, and the road's measures they are made to.
class RacerTemplates {
  public:
    static constexpr int kBikes = 6;
    // The rider's start line (0 m) and the depth of the road's centre.
    static constexpr float kStartZ = -1104.015f;
    // Five traffic lanes, the middle one on the start line, so that a rider who does not steer
    // meets traffic; the lane list keeps a spare last entry, which never gets traffic.
    static constexpr int kLanes = 5;
    static constexpr float kLaneWidth = 3.2f;
    static constexpr float kRideLimit = 7.0f;

    // "Bike0" to "Bike5", in catalogue order.
    static std::vector<TemplateRef> bikes();
    // The 31 traffic entries the race controller draws from (3, 6, ..., 30 are used).
    static std::vector<TemplateRef> traffic();
};

}  // namespace quorvik
