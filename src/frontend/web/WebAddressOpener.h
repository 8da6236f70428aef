#pragma once

#include "platform/device/AddressOpener.h"

namespace quorvik {

// Opens addresses in the browser: each in a new tab that has no hold on the game's tab.
class WebAddressOpener : public AddressOpener {
  public:
    bool launch(const std::string& address, std::string* error) override;
};

}  // namespace quorvik
