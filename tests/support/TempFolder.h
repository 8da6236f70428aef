#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace quorvik::test {

// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        const std::string name = "quorvik-test-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(random()) + std::to_string(random());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace quorvik::test
