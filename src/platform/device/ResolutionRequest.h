#pragma once

namespace quorvik {

// A requested screen size.
struct ResolutionRequest {
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    bool operator==(const ResolutionRequest&) const = default;
};

}  // namespace quorvik
