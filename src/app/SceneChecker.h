#pragma once

#include <iosfwd>
#include <vector>

#include "platform/scenefile/SceneFileError.h"

namespace quorvik {

class SceneLibrary;

// Builds every scene file of the build table and every template file, the way a load does but
// without bringing anything to life, and collects what is wrong. A template counts as good when
// it builds in at least one scene (its material names may be the scene's).
class SceneChecker {
  public:
    struct Result {
        int scenes = 0;
        int templates = 0;
        std::vector<SceneFileError> errors;
    };

    static Result check(SceneLibrary& library);
    // `quorvik --check-scenes`: one line per error, then a summary; 0 when all is well, else 2.
    static int run(std::ostream& out);
};

}  // namespace quorvik
