#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace quorvik {

// An object on the phone's side of the bridge, named by the bridge. Id 0 is the null object.
struct BridgeObject {
    std::uint64_t id = 0;
    std::string className;

    bool isNull() const { return id == 0; }
    bool operator==(const BridgeObject&) const = default;
};

// An argument or a result of a bridge call: nothing, a bool, an int, a text or an object.
using BridgeValue = std::variant<std::monostate, bool, int, std::string, BridgeObject>;

// How a value reads in the bridge's record and log lines: null, true, 42, "text", <Class#3>.
std::string describeBridgeValue(const BridgeValue& value);

}  // namespace quorvik
