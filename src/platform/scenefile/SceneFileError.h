#pragma once

#include <string>

namespace quorvik {

// Why a scene or template file cannot be built, at the place in the file where it shows.
struct SceneFileError {
    std::string file;
    int line = 0;  // from 1; 0 when the problem is the file as a whole
    int column = 0;
    std::string message;

    // "FILE:LINE:COLUMN: message" (or "FILE: message").
    std::string text() const;
};

}  // namespace quorvik
