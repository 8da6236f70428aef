#pragma once

#include <functional>

#include "platform/ads/ShowResult.h"

namespace quorvik {

// How a video of the video network is shown.
struct VideoShowOptions {
    // Called at a frame boundary when the video has ended. A handler that reaches a component
    // must check that it still exists: a scene may have gone while the video played.
    std::function<void(ShowResult result)> resultCallback;
};

}  // namespace quorvik
