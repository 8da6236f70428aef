/*
 * Turns a bridge value into readable text by visiting whichever alternative it holds.
 */
#include "platform/bridge/BridgeValue.h"

#include <spdlog/fmt/fmt.h>

namespace quorvik {

std::string describeBridgeValue(const BridgeValue& value) {
    // std::visit needs a call that fits every alternative, so a type added to BridgeValue needs
    // its own case here. Quotes inside a text are not escaped.
    struct Describe {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return fmt::format("\"{}\"", s); }
        std::string operator()(const BridgeObject& o) const {
            return o.isNull() ? "null" : fmt::format("<{}#{}>", o.className, o.id);
        }
    };
    return std::visit(Describe{}, value);
}

}  // namespace quorvik
