#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/CapturedImage.h"

namespace quorvik {

// Writing a captured frame as a PNG file, with every write checked to the end: a full disk
// fails the save instead of leaving a cut-off file behind a report of success.
class PngFile {
  public:
    // False when the image is empty or its pixels do not match its size.
    static bool encode(const CapturedImage& image, std::vector<std::uint8_t>& png);
    // Writes all of `bytes` to `fd` and closes it, whatever happens.
    static bool writeAndClose(int fd, const std::vector<std::uint8_t>& bytes, std::string* error);
    // Encodes and writes `image` to `path`, replacing what is there.
    static bool save(const std::filesystem::path& path, const CapturedImage& image,
                     std::string* error);
};

}  // namespace quorvik
