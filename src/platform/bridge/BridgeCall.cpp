/*
 * Renders a recorded bridge call as one line of text, choosing the form by its kind and leaving
 * each argument to describeBridgeValue().
 */
#include "platform/bridge/BridgeCall.h"

namespace quorvik {

namespace {

// No arguments give "()", and the int 1 with the text a gives (1, "a").
std::string argumentList(const std::vector<BridgeValue>& args) {
    std::string text = "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += describeBridgeValue(args[i]);
    }
    return text + ")";
}

}  // namespace

std::string BridgeCall::text() const {
    switch (kind) {
        case Kind::NewObject:
            return "new " + target + argumentList(args);
        case Kind::CallMethod:
        case Kind::CallStatic:
            return target + "." + member + argumentList(args);
        case Kind::StaticField:
            return target + "." + member;
        case Kind::CurrentActivity:
            return "current activity";
    }
    // Reached only by a value outside the enumerators; without a default case, a compiler can warn
    // about a new kind left unhandled.
    return {};
}

}  // namespace quorvik
