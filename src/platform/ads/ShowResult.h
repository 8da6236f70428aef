#pragma once

namespace quorvik {

// How a full-screen video ended: it could not be shown, the viewer skipped it, or it was
// watched to the end.
enum class ShowResult { Failed, Skipped, Finished };

inline const char* showResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return "?";
}

}  // namespace quorvik
