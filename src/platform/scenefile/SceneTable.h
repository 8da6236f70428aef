#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scenefile/SceneFileError.h"

namespace quorvik {

class SceneLibrary;
class SceneManager;

// The build table as a file: build.yaml in the scenes folder lists every scene as
// {index, name, file}. A scene without a file is an empty placeholder.
class SceneTable {
  public:
    static constexpr const char* kFileName = "build.yaml";

    struct Entry {
        int index = -1;
        std::string name;
        std::string file;  // empty for a placeholder
    };

    // The table's rows in the order written; false with `error` set when it cannot be read.
    static bool read(SceneLibrary& library, std::vector<Entry>& entries, SceneFileError& error);

    // Defines every scene of the library's build table in `scenes`, each built from its file
    // when it loads. False (with the error logged and in `error`) when the table cannot be
    // read; nothing is defined then.
    static bool install(const std::shared_ptr<SceneLibrary>& library, SceneManager& scenes,
                        SceneFileError* error = nullptr);
};

}  // namespace quorvik
