#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/AddressOpener.h"

namespace quorvik {

// The open-address service: the app opens store pages and web pages only, so every address
// that is not http, https or market is refused with an error line and never reaches the opener.
// Keeps what was opened and refused, in order, for tests and scripted runs.
class AddressLauncher {
  public:
    // "http://...", "https://..." or "market://..." with something after the "//"; the scheme
    // in any letter case.
    static bool isOpenable(std::string_view address);

    // Hands an openable address to the opener (when there is one); true when it was let through
    // and handed on.
    bool open(std::string_view address);

    // Without an opener (headless), addresses are only recorded.
    void setOpener(std::unique_ptr<AddressOpener> opener) { opener_ = std::move(opener); }
    bool hasOpener() const { return opener_ != nullptr; }

    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& refused() const { return refused_; }

  private:
    std::unique_ptr<AddressOpener> opener_;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
};

}  // namespace quorvik
