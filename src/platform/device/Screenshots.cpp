/*
 * Queues screenshot names during a frame and turns them into PNG files when the frame ends.
 * capture() only checks and stores a name; writePending() takes the whole queue and calls write()
 * for each, which makes sure of the folder, gets pixels from the capturer, encodes them and writes
 * the file. A failing step is logged and ends that one name, while the others go on. The target
 * file is opened only after encoding, so a failed capture leaves an earlier file of that name as
 * it was.
 */
#include "platform/device/Screenshots.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/PngFile.h"
#include "platform/device/Screen.h"
#include "platform/device/SolidColorCapturer.h"

namespace quorvik {

namespace {

constexpr std::size_t kMaxNameBytes = 255;

// A planted link in place of the folder or the file must not redirect the write out of the
// data folder: the folder is opened without following a link, and the file relative to it.
bool writeFile(const std::filesystem::path& dir, const std::string& name,
               const std::vector<std::uint8_t>& bytes, std::string* error) {
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) {
        *error = errno == ELOOP || errno == ENOTDIR
                     ? dir.string() + " is a symbolic link or not a folder; it is not followed"
                     : std::string(std::strerror(errno));
        return false;
    }
    const int fd =
        ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Saved at once, because closing the folder may overwrite errno.
    const int openError = errno;
    ::close(dirFd);
    if (fd < 0) {
        *error = std::strerror(openError);
        return false;
    }
    return PngFile::writeAndClose(fd, bytes, error);
}

}  // namespace

Screenshots::Screenshots() : capturer_(std::make_unique<SolidColorCapturer>()) {}

std::filesystem::path Screenshots::folder() const {
    return dataFolder_.empty() ? std::filesystem::path() : dataFolder_ / kFolderName;
}

bool Screenshots::isPlainFileName(std::string_view name) {
    // The limit counts bytes, not characters: 100 UTF-8 characters of three bytes each make 300
    // and are refused.
    if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // Compared as unsigned because a plain char may be negative: the bytes from 0x80 up in a
        // UTF-8 name would otherwise pass for control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool Screenshots::capture(std::string_view fileName) {
    if (!isPlainFileName(fileName)) {
        Log::errorf(
            "Screenshot \"{}\" refused: the name must be a plain file name inside the {} "
            "folder",
            fileName, kFolderName);
        return false;
    }
    pending_.emplace_back(fileName);
    return true;
}

void Screenshots::writePending(const Screen& screen) {
    if (pending_.empty()) {
        return;
    }
    std::vector<std::string> names;
    // The queue is emptied before the writes, so a name that fails is dropped, not tried again
    // next frame. A name queued twice is captured twice, and the second file replaces the first.
    names.swap(pending_);
    for (const auto& name : names) {
        if (write(name, screen)) {
            written_.push_back(name);
        }
    }
}

bool Screenshots::write(const std::string& fileName, const Screen& screen) {
    const std::filesystem::path dir = folder();
    if (dir.empty()) {
        Log::errorf("Screenshot \"{}\" not written: there is no data folder", fileName);
        return false;
    }
    std::error_code ec;
    // A link in place of the folder counts as there: the write refuses it below.
    if (std::filesystem::symlink_status(dir, ec).type() == std::filesystem::file_type::not_found) {
        std::filesystem::create_directories(dir, ec);
    }
    // Holds the outcome of the folder's creation if that was tried, otherwise that of the status
    // check.
    if (ec) {
        Log::errorf("Screenshot \"{}\" not written: cannot create {}: {}", fileName, dir.string(),
                    ec.message());
        return false;
    }
    CapturedImage image;
    std::string error;
    if (!capturer_ || !capturer_->capture(screen.width(), screen.height(), image, &error)) {
        Log::errorf("Screenshot \"{}\" not written: {}", fileName,
                    error.empty() ? "nothing to capture" : error);
        return false;
    }
    std::vector<std::uint8_t> png;
    if (!PngFile::encode(image, png)) {
        Log::errorf("Screenshot \"{}\" not written: the captured image cannot be encoded",
                    fileName);
        return false;
    }
    if (!writeFile(dir, fileName, png, &error)) {
        Log::errorf("Screenshot \"{}\" not written to {}: {}", fileName, dir.string(), error);
        return false;
    }
    Log::debugf("Screenshot written to {}", (dir / fileName).string());
    return true;
}

}  // namespace quorvik
