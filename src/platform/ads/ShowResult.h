#pragma once

#include <optional>
#include <string_view>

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

// The result named by showResultName(); nothing for any other text.
inline std::optional<ShowResult> showResultNamed(std::string_view name) {
    for (ShowResult r : {ShowResult::Failed, ShowResult::Skipped, ShowResult::Finished}) {
        if (name == showResultName(r)) {
            return r;
        }
    }
    return std::nullopt;
}

}  // namespace quorvik
