#pragma once

#include <string_view>

namespace quorvik {

// The desktop's clipboard, provided by the front end where there is one.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view text) = 0;
};

}  // namespace quorvik
