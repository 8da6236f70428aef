/*
 * Walks the list of written screenshots from the first one not yet handed over, reads each file
 * back and passes its bytes to the page as a download.
 */
#include "frontend/web/WebScreenshotDownloads.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "frontend/web/WebPage.h"
#include "platform/core/Log.h"
#include "platform/device/Screenshots.h"

namespace quorvik {

void WebScreenshotDownloads::afterFrame(const Screenshots& screenshots) {
    const auto& written = screenshots.written();
    // The index moves on after a failed read too, so an unreadable file is warned about once, not
    // every frame.
    for (; handed_ < written.size(); ++handed_) {
        const std::string& name = written[handed_];
        std::ifstream file(screenshots.folder() / name, std::ios::binary);
        const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(file)),
                                            std::istreambuf_iterator<char>());
        if (!file.good() && !file.eof()) {
            Log::warningf("Screenshot \"{}\" not downloaded: it cannot be read back", name);
            continue;
        }
        quorvik_web_download_png(name.c_str(), png.data(), png.size());
    }
}

}  // namespace quorvik
