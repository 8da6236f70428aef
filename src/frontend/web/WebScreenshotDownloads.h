#pragma once

#include <cstddef>

namespace quorvik {

class Screenshots;

// A screenshot in the browser is a download: each PNG the app writes to its screenshots
// folder (in the page's memory) is handed to the browser as a file the player keeps.
class WebScreenshotDownloads {
  public:
    // After the frame's captures were written.
    void afterFrame(const Screenshots& screenshots);

  private:
    std::size_t handed_ = 0;
};

}  // namespace quorvik
