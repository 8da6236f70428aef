#include "racer/scenes/RacerTemplates.h"

#include <array>
#include <string>

namespace quorvik {

namespace {

// The template files of the bikes and the traffic kinds (scenes/templates/).
constexpr std::array<const char*, 10> kVehicles = {"CarRed",      "CarBlue",  "VanWhite", "Taxi",
                                                   "TruckOrange", "CarGreen", "VanGrey",  "Bus",
                                                   "CarSilver",   "TruckBlue"};

std::string bikeName(int look) {
    return "Bike" + std::to_string(look);
}

}  // namespace

std::vector<TemplateRef> RacerTemplates::bikes() {
    std::vector<TemplateRef> out;
    for (int look = 0; look < kBikes; ++look) {
        out.push_back({bikeName(look)});
    }
    return out;
}

std::vector<TemplateRef> RacerTemplates::traffic() {
    // Entry 3k holds kind k - 1; the entries between are never drawn and repeat a car.
    std::vector<TemplateRef> out(31, TemplateRef{kVehicles[0]});
    for (std::size_t k = 1; k <= kVehicles.size(); ++k) {
        out[3 * k] = {kVehicles[k - 1]};
    }
    return out;
}

}  // namespace quorvik
