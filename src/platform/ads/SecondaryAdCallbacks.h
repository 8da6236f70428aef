#pragma once

#include <functional>
#include <string>

namespace quorvik {

// What the secondary network reports about one of its ads. Each may be left empty. A banner
// reports only load, failure, impression and click.
struct SecondaryAdCallbacks {
    std::function<void()> didLoad;
    std::function<void(const std::string& error)> didFail;
    std::function<void()> willLogImpression;
    std::function<void()> didClick;
    std::function<void()> didClose;
    // The ad's screen went away; after a close, unless the ad was disposed first.
    std::function<void()> activityDestroyed;
    // Rewarded videos only: the reward was confirmed, or not, by the network's server.
    std::function<void()> serverValidationSucceeded;
    std::function<void()> serverValidationFailed;
};

}  // namespace quorvik
