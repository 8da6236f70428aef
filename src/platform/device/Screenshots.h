#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/ScreenCapturer.h"

namespace quorvik {

class Screen;

// Screen captures to PNG files, kept in the data folder's "screenshots" folder and nowhere
// else: a name is a plain file name, and one that would lead out of the folder (a path, "..")
// is refused with an error line. A capture requested during a frame is written at the end of
// that frame, after it was drawn.
class Screenshots {
  public:
    static constexpr const char* kFolderName = "screenshots";

    Screenshots();

    // The app's data folder; captures go to its "screenshots" folder, created when needed.
    void setDataFolder(std::filesystem::path dataFolder) { dataFolder_ = std::move(dataFolder); }
    // Empty while there is no data folder.
    std::filesystem::path folder() const;
    void setCapturer(std::unique_ptr<ScreenCapturer> capturer) { capturer_ = std::move(capturer); }

    // A name without separators that is neither "." nor "..", nor empty, nor control characters.
    static bool isPlainFileName(std::string_view name);

    // Asks for a capture to `fileName` at the end of the frame; false (and an error line) when
    // the name is refused.
    bool capture(std::string_view fileName);
    std::size_t pendingCount() const { return pending_.size(); }

    // End of the frame: captures and writes what was asked for.
    void writePending(const Screen& screen);

    // Names of the files written, in order.
    const std::vector<std::string>& written() const { return written_; }

  private:
    bool write(const std::string& fileName, const Screen& screen);

    std::filesystem::path dataFolder_;
    std::unique_ptr<ScreenCapturer> capturer_;
    std::vector<std::string> pending_;
    std::vector<std::string> written_;
};

}  // namespace quorvik
