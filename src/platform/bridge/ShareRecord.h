#pragma once

#include <string>

namespace quorvik {

// A plain-text share as it reached the desktop.
struct ShareRecord {
    std::string subject;
    std::string body;

    bool operator==(const ShareRecord&) const = default;
};

}  // namespace quorvik
