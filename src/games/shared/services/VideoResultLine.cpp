/*
 * Turns a video's result into one log line and a yes or no, which is true for Finished alone.
 */
#include "shared/services/VideoResultLine.h"

#include "platform/ads/ShowResult.h"
#include "platform/core/Log.h"

namespace quorvik {

bool VideoResultLine::log(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Log::error("The ad failed to be shown.");
            return false;
        case ShowResult::Skipped:
            Log::debug("The ad was skipped before reaching the end.");
            return false;
        case ShowResult::Finished:
            Log::debug("The ad was successfully shown.");
            return true;
    }
    // Reached only by a value outside the three cases, which counts as not watched.
    return false;
}

}  // namespace quorvik
