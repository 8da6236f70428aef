#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/WebRequest.h"

namespace quorvik {

// Web requests of the app. The core has no network client: every request ends with an error
// text at the next frame boundary, which is all the app's one request (whose outcome is
// ignored) needs. A text that is not an http or https address fails as malformed.
class WebRequests {
  public:
    static constexpr const char* kNoConnection = "No internet connection";
    static constexpr const char* kNoClient = "Web requests are not available in this build";

    static bool isWebAddress(std::string_view url);

    std::shared_ptr<WebRequest> get(std::string url);

    // At the frame boundary: every request made before ends.
    void completePending(bool internetReachable);
    std::size_t pendingCount() const { return pending_.size(); }

    // Addresses requested, in order.
    const std::vector<std::string>& requested() const { return requested_; }

  private:
    std::vector<std::shared_ptr<WebRequest>> pending_;
    std::vector<std::string> requested_;
};

}  // namespace quorvik
