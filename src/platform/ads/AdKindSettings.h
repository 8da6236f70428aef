#pragma once

#include <string>

#include "platform/ads/ShowResult.h"

namespace quorvik {

// Whether a sandbox load fills, finds no ad, or fails with an error message.
enum class AdFill { Fill, NoFill, Error };

// How the sandbox serves one kind of ad of one network.
struct AdKindSettings {
    static constexpr double kDefaultLoadSeconds = 0.5;
    static constexpr double kAppShowSeconds = 2.0;
    static constexpr const char* kDefaultErrorMessage = "Internal error";

    AdFill fill = AdFill::Fill;
    // Reported with AdFill::Error; empty gives kDefaultErrorMessage.
    std::string errorMessage;
    // Real seconds from a load request to its outcome.
    double loadSeconds = kDefaultLoadSeconds;
    // Real seconds a full-screen ad stays up.
    double showSeconds = kAppShowSeconds;
    // How rewarded ads and the video network's videos end; other ads always run to the end.
    ShowResult result = ShowResult::Finished;
};

}  // namespace quorvik
