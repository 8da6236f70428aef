/*
 * Checks an address by its scheme alone, records it as opened or refused, and then hands an
 * accepted one to the opener if one is set.
 */
#include "platform/device/AddressLauncher.h"

#include <array>
#include <cctype>

#include "platform/core/Log.h"

namespace quorvik {

namespace {

constexpr std::array<std::string_view, 3> kOpenableSchemes{"http", "https", "market"};

// Only `a` is lowered, so `b` must already be lower case, as the scheme table is.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool AddressLauncher::isOpenable(std::string_view address) {
    const auto separator = address.find("://");
    if (separator == std::string_view::npos || separator + 3 == address.size()) {
        return false;
    }
    const std::string_view scheme = address.substr(0, separator);
    for (const auto openable : kOpenableSchemes) {
        if (equalsIgnoringCase(scheme, openable)) {
            return true;
        }
    }
    return false;
}

bool AddressLauncher::open(std::string_view address) {
    if (!isOpenable(address)) {
        refused_.emplace_back(address);
        Log::errorf("Open address refused: \"{}\" is not an http, https or market address",
                    address);
        return false;
    }
    // Recorded before the launch, so an address whose launch fails still counts as opened.
    opened_.emplace_back(address);
    if (!opener_) {
        Log::debugf("Open address \"{}\"", address);
        return true;
    }
    std::string error;
    if (!opener_->launch(opened_.back(), &error)) {
        Log::errorf("Open address \"{}\" failed: {}", address, error);
        return false;
    }
    return true;
}

}  // namespace quorvik
