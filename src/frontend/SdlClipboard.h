#pragma once

#include "platform/device/Clipboard.h"

namespace quorvik {

// The desktop clipboard through SDL: a share's text lands there.
class SdlClipboard : public Clipboard {
  public:
    void setText(std::string_view text) override;
};

}  // namespace quorvik
