/*
 * Formats a build error as one log line, leaving out the position when line is 0.
 */
#include "platform/scenefile/SceneFileError.h"

namespace quorvik {

std::string SceneFileError::text() const {
    if (line <= 0) {
        return file + ": " + message;
    }
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

}  // namespace quorvik
