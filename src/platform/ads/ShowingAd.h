#pragma once

#include <string>

namespace quorvik {

// The full-screen ad up now, for the front end's test picture.
struct ShowingAd {
    std::string network;
    std::string kind;
    std::string unitId;
    double secondsLeft = 0.0;
};

}  // namespace quorvik
