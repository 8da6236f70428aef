/*
 * Starts the opener program as a child process and returns without waiting for it to end. launch
 * records the pid of each started child in children_, and reap, run first in launch and again in
 * the destructor, drops those that have ended.
 */
#include "platform/device/SystemAddressOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace quorvik {

namespace {

// Silences the opener's own chatter and keeps it off the app's terminal input.
bool redirectToNull(posix_spawn_file_actions_t& actions) {
    return posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) ==
               0 &&
           posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) ==
               0 &&
           posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0) == 0;
}

}  // namespace

SystemAddressOpener::SystemAddressOpener(std::string program) : program_(std::move(program)) {}

SystemAddressOpener::~SystemAddressOpener() {
    reap();
}

bool SystemAddressOpener::launch(const std::string& address, std::string* error) {
    reap();
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        if (error != nullptr) {
            *error = "cannot prepare the opener";
        }
        return false;
    }
    // If the redirection cannot be set up, the opener still starts, sharing the app's own streams.
    const bool redirected = redirectToNull(actions);
    std::vector<char*> argv{program_.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    const int code = posix_spawnp(&pid, program_.c_str(), redirected ? &actions : nullptr, nullptr,
                                  argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so the message is built from code and not from
    // errno.
    if (code != 0) {
        if (error != nullptr) {
            *error = "cannot start " + program_ + ": " + std::strerror(code);
        }
        return false;
    }
    children_.push_back(pid);
    return true;
}

void SystemAddressOpener::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, 0 means the child is still running and its entry stays. Its pid (ended and
        // now collected) or -1 (no such child to wait for) removes the entry.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace quorvik
