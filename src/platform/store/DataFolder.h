#pragma once

#include <filesystem>
#include <string>

namespace quorvik {

// Where the app keeps what must outlive it: the settings store and the screenshots.
class DataFolder {
  public:
    static constexpr const char* kStoreFileName = "profile.db";

    // `cliDir` (from --data-dir) when given, else $XDG_DATA_HOME/quorvik, else
    // $HOME/.local/share/quorvik. Empty when none of them is set.
    static std::filesystem::path resolve(const std::string& cliDir);
    // Creates the folder and its parents and checks that files can be created in it; on failure
    // `error` names the folder and the reason.
    static bool prepare(const std::filesystem::path& folder, std::string* error);
    // 0 when a file can be created in `folder`, else the errno that creating one gave.
    static int creationError(const std::filesystem::path& folder);
    // The system's text for a failed file operation's errno, with what the player can do about
    // it where that is plain (a full disk, a read-only file system, a folder of the kernel's).
    static std::string describeError(int code);
};

}  // namespace quorvik
