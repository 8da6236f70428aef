#pragma once

#include <string>

#include "platform/device/Clipboard.h"

namespace quorvik {

// Where a share's text lands in the browser: the system's share sheet where the browser has
// one, else the clipboard with a note on screen that the text was copied.
class WebShareSheet : public Clipboard {
  public:
    explicit WebShareSheet(std::string title) : title_(std::move(title)) {}

    void setText(std::string_view text) override;

  private:
    std::string title_;
};

}  // namespace quorvik
