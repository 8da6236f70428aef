/*
 * Chooses the folder for the app's lasting files and proves that files can be created there.
 * resolve() only works out a path and leaves the disk alone; prepare() then takes that path,
 * creates the folder and has creationError() make a real file in it. Error codes go through
 * describeError() on their way into the messages.
 */
#include "platform/store/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace quorvik {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolderName = "quorvik";

// An unset variable and an empty one look the same to the caller, so with XDG_DATA_HOME=""
// resolve() goes on to HOME.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Returns false in every case, so a caller can report and leave in one statement; a null `error`
// just drops the text.
bool fail(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
    return false;
}

}  // namespace

fs::path DataFolder::resolve(const std::string& cliDir) {
    if (!cliDir.empty()) {
        return cliDir;
    }
    if (const std::string xdg = environment("XDG_DATA_HOME"); !xdg.empty()) {
        return fs::path(xdg) / kAppFolderName;
    }
    if (const std::string home = environment("HOME"); !home.empty()) {
        return fs::path(home) / ".local" / "share" / kAppFolderName;
    }
    return {};
}

bool DataFolder::prepare(const fs::path& folder, std::string* error) {
    if (folder.empty()) {
        return fail(error,
                    "no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        return fail(error, "cannot create the data folder " + folder.string() + ": " +
                               describeError(ec.value()) + "; pass --data-dir to use another");
    }
    if (!fs::is_directory(folder, ec)) {
        return fail(error, "the data folder " + folder.string() + " is not a folder");
    }
    if (const int code = creationError(folder); code != 0) {
        return fail(error, "the data folder " + folder.string() + " is not writable: " +
                               describeError(code) + "; pass --data-dir to use another");
    }
    return true;
}

// Permission bits do not answer this for root or on a read-only mount; creating a file does.
int DataFolder::creationError(const fs::path& folder) {
    // The process id keeps two running copies from removing each other's probe.
    const fs::path probe = folder / (".write-test-" + std::to_string(::getpid()));
    // Without O_EXCL, a probe left by a killed process with the same id is reused rather than
    // reported as a failure. O_NOFOLLOW makes a link under that name an error.
    const int fd =
        ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Read straight after the failed open, since a later call could overwrite errno.
        return errno;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return 0;
}

// The system's text comes first in each case; a code without a plain remedy gets that text alone.
std::string DataFolder::describeError(int code) {
    const std::string text = std::generic_category().message(code);
    switch (code) {
        case ENOSPC:
            return text + " (the disk is full, of data or of file entries: free some space on it)";
        case EDQUOT:
            return text + " (the disk quota is used up: free some space)";
        case EROFS:
            return text + " (the file system is mounted read-only)";
        case EACCES:
        case EPERM:
            return text + " (no permission to write there)";
        case ENOENT:
            // Creating a file in a folder that exists fails so in the kernel's own (/proc, /sys).
            return text + " (files cannot be created in it)";
        default:
            return text;
    }
}

}  // namespace quorvik
