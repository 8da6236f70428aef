/*
 * Turns an RGBA picture into PNG bytes in memory, then puts those bytes on disk. save() encodes
 * before it opens the file, so a picture that cannot be encoded leaves an existing file untouched.
 * The error string must not be null, as a failure writes its reason there.
 */
#include "platform/device/PngFile.h"

#include <fcntl.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorvik {

namespace {

// Adds each chunk from the encoder after what the vector already holds, so encode() needs to be
// given an empty one.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool PngFile::encode(const CapturedImage& image, std::vector<std::uint8_t>& png) {
    // Four bytes per pixel, so 2 x 3 needs 24.
    const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        return false;
    }
    return stbi_write_png_to_func(appendBytes, &png, image.width, image.height, 4,
                                  image.rgba.data(), image.width * 4) != 0;
}

bool PngFile::writeAndClose(int fd, const std::vector<std::uint8_t>& bytes, std::string* error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only a part: if it accepts 6 of 10 bytes, the next round offers the other
        // 4.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            *error = n < 0 ? std::strerror(errno) : "nothing could be written";
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    return true;
}

bool PngFile::save(const std::filesystem::path& path, const CapturedImage& image,
                   std::string* error) {
    std::vector<std::uint8_t> png;
    if (!encode(image, png)) {
        *error = "the captured image cannot be encoded";
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!writeAndClose(fd, png, error)) {
        *error = "cannot write " + path.string() + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace quorvik
