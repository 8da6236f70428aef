#pragma once

#include <string>

namespace quorvik {

// What a rewarded video of the primary network reports as earned.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

}  // namespace quorvik
