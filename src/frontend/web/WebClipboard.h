#pragma once

#include <string>

#include "platform/device/Clipboard.h"

namespace quorvik {

// The browser's clipboard. Reading the system clipboard takes a permission prompt, so text()
// is the last text the app put there or the player pasted into the page.
class WebClipboard : public Clipboard {
  public:
    void setText(std::string_view text) override;
    std::string text() const;
};

}  // namespace quorvik
