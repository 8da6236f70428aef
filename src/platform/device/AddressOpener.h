#pragma once

#include <string>

namespace quorvik {

// Hands an address to whatever opens addresses where the app runs (the system's opener on the
// desktop). Only called with addresses that AddressLauncher has let through.
class AddressOpener {
  public:
    virtual ~AddressOpener() = default;
    // False, with the reason in `error`, when the address could not be handed on.
    virtual bool launch(const std::string& address, std::string* error) = 0;
};

}  // namespace quorvik
