#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/device/AddressOpener.h"

namespace quorvik {

// Opens addresses on the desktop by starting the system's opener program with the address as
// its only argument. The program is started directly (no shell), so nothing in the address is
// ever interpreted as a command.
class SystemAddressOpener : public AddressOpener {
  public:
    static constexpr const char* kDefaultProgram = "xdg-open";

    explicit SystemAddressOpener(std::string program = kDefaultProgram);
    SystemAddressOpener(const SystemAddressOpener&) = delete;
    SystemAddressOpener& operator=(const SystemAddressOpener&) = delete;
    ~SystemAddressOpener() override;

    bool launch(const std::string& address, std::string* error) override;

    // Openers still running (not yet reaped).
    std::size_t runningCount() const { return children_.size(); }

  private:
    // Collects the openers that have ended, so none is left as a zombie.
    void reap();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace quorvik
