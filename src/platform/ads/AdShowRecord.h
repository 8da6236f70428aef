#pragma once

#include <string>

namespace quorvik {

// An ad the sandbox showed: a banner that appeared or a full-screen ad that came up.
struct AdShowRecord {
    std::string network;
    std::string kind;
    std::string unitId;
};

}  // namespace quorvik
