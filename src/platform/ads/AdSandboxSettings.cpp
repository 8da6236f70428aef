/*
 * Turns an option string into settings for each network and kind of ad, and looks those settings
 * up again. Applying runs in two passes: the text is split at commas and each item parsed into a
 * change, a set of keys plus the values to write; the map is touched only once every item has
 * parsed. The table of kinds both seeds the map and supplies the keys a change may name, so the
 * two cannot disagree.
 */
#include "platform/ads/AdSandboxSettings.h"

#include <cmath>
#include <optional>

#include <spdlog/fmt/fmt.h>

#include "platform/ads/AdNames.h"
#include "platform/core/NumberText.h"

namespace quorvik {

namespace {

// Longer than any ad; a larger value is surely a typo.
constexpr double kMaxSeconds = 3600.0;

// The constructor, the lookups and the scope parser all build their keys here, so "primary" and
// "banner" meet at "primary.banner" everywhere.
std::string keyOf(std::string_view network, std::string_view kind) {
    return std::string(network) + "." + std::string(kind);
}

// The pieces are views into `text` and last only as long as its characters. Empty pieces are kept:
// "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so the result always has
// a last element.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::string joinedNetworks() {
    std::string names;
    for (const auto& [network, kind] : AdSandboxSettings::kinds()) {
        if (names.find(network) == std::string::npos) {
            names += (names.empty() ? "" : ", ") + network;
        }
    }
    return names;
}

std::string joinedKinds(std::string_view network) {
    std::string names;
    for (const auto& [n, kind] : AdSandboxSettings::kinds()) {
        if (n == network) {
            names += (names.empty() ? "" : ", ") + kind;
        }
    }
    return names;
}

// What an item sets: an outcome or a time, for the kinds its scope names.
struct Change {
    // Not empty once resolveScope has succeeded. The optional values left unset keep what the
    // settings already hold.
    std::vector<std::string> keys;
    std::optional<AdFill> fill;
    std::string message;
    std::optional<ShowResult> result;
    std::optional<double> loadSeconds;
    std::optional<double> showSeconds;
};

// No parts match every kind, one part a whole network, two parts a single kind. An unknown network
// is told from an unknown kind by whether any row matched the first part: "video.banner" finds its
// network but collects no key.
bool resolveScope(const std::vector<std::string_view>& parts, Change& change, std::string& error) {
    if (parts.size() > 2) {
        error = "a scope is a network or network.kind";
        return false;
    }
    bool networkKnown = parts.empty();
    for (const auto& [network, kind] : AdSandboxSettings::kinds()) {
        if (!parts.empty() && parts[0] != network) {
            continue;
        }
        networkKnown = true;
        if (parts.size() == 2 && parts[1] != kind) {
            continue;
        }
        change.keys.push_back(keyOf(network, kind));
    }
    if (!networkKnown) {
        error = fmt::format("unknown network \"{}\" (networks: {})", parts[0], joinedNetworks());
        return false;
    }
    if (change.keys.empty()) {
        error = fmt::format("unknown kind \"{}\" of the {} network (kinds: {})", parts[1], parts[0],
                            joinedKinds(parts[0]));
        return false;
    }
    return true;
}

bool parseOutcome(std::string_view text, Change& change, std::string& error) {
    constexpr std::string_view kErrorPrefix = "error:";
    if (text == "fill") {
        change.fill = AdFill::Fill;
    } else if (text == "none") {
        change.fill = AdFill::NoFill;
    } else if (text == "error") {
        change.fill = AdFill::Error;
    } else if (text.starts_with(kErrorPrefix) && text.size() > kErrorPrefix.size()) {
        change.fill = AdFill::Error;
        change.message = std::string(text.substr(kErrorPrefix.size()));
    } else if (text == "finished" || text == "skipped" || text == "failed") {
        // An ad must load before its show can end, so these outcomes also undo an earlier "none"
        // or "error".
        change.fill = AdFill::Fill;
        change.result = text == "finished"  ? ShowResult::Finished
                        : text == "skipped" ? ShowResult::Skipped
                                            : ShowResult::Failed;
    } else {
        error = fmt::format(
            "unknown outcome \"{}\" (outcomes: fill, none, error, error:<message>, finished, "
            "skipped, failed)",
            text);
        return false;
    }
    return true;
}

bool parseSeconds(std::string_view text, double& seconds, std::string& error) {
    // The finite check is needed for NaN, which would pass both range comparisons. Both ends of
    // the range are allowed.
    if (!parseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0.0 ||
        seconds > kMaxSeconds) {
        error = fmt::format("\"{}\" is not a number of seconds from 0 to {}", text, kMaxSeconds);
        return false;
    }
    return true;
}

bool parseItem(std::string_view item, Change& change, std::string& error) {
    const std::size_t equals = item.find('=');
    // A bare outcome; its error message may itself hold "=".
    if (equals == std::string_view::npos ||
        item.substr(0, equals).find(':') != std::string_view::npos) {
        return resolveScope({}, change, error) && parseOutcome(item, change, error);
    }
    std::vector<std::string_view> parts = split(item.substr(0, equals), '.');
    for (const auto part : parts) {
        if (part.empty()) {
            error = "empty name before \"=\"";
            return false;
        }
    }
    const std::string_view value = item.substr(equals + 1);
    const std::string_view last = parts.back();
    if (last == "load" || last == "show") {
        // Dropped before the scope is resolved, so that "primary.banner.load" keeps to the
        // two-part limit and a plain "load" leaves no parts, which means every kind.
        parts.pop_back();
        double seconds = 0.0;
        if (!resolveScope(parts, change, error) || !parseSeconds(value, seconds, error)) {
            return false;
        }
        (last == "load" ? change.loadSeconds : change.showSeconds) = seconds;
        return true;
    }
    return resolveScope(parts, change, error) && parseOutcome(value, change, error);
}

}  // namespace

AdSandboxSettings::AdSandboxSettings(double showSeconds) {
    // Must precede the loop, which copies the defaults into each entry.
    defaults_.showSeconds = showSeconds;
    for (const auto& [network, kind] : kinds()) {
        byKind_.emplace(keyOf(network, kind), defaults_);
    }
}

AdSandboxSettings AdSandboxSettings::forApp() {
    return AdSandboxSettings(AdKindSettings::kAppShowSeconds);
}

AdSandboxSettings AdSandboxSettings::forHeadless() {
    return AdSandboxSettings(0.0);
}

const std::vector<std::pair<std::string, std::string>>& AdSandboxSettings::kinds() {
    static const std::vector<std::pair<std::string, std::string>> all{
        {AdNames::kPrimary, AdNames::kInterstitial},
        {AdNames::kPrimary, AdNames::kRewarded},
        {AdNames::kPrimary, AdNames::kBanner},
        {AdNames::kSecondary, AdNames::kInterstitial},
        {AdNames::kSecondary, AdNames::kRewarded},
        {AdNames::kSecondary, AdNames::kBanner},
        {AdNames::kVideo, AdNames::kVideoPlacement},
        {AdNames::kVideo, AdNames::kRewardedVideoPlacement},
    };
    return all;
}

const AdKindSettings& AdSandboxSettings::get(std::string_view network,
                                             std::string_view kind) const {
    const auto it = byKind_.find(keyOf(network, kind));
    // Applying an option changes only the map entries, so an unknown name still reads the values
    // set at construction.
    return it != byKind_.end() ? it->second : defaults_;
}

AdKindSettings* AdSandboxSettings::find(std::string_view network, std::string_view kind) {
    const auto it = byKind_.find(keyOf(network, kind));
    // Entries are never erased and map nodes do not move, so the pointer holds while this map
    // lives.
    return it != byKind_.end() ? &it->second : nullptr;
}

bool AdSandboxSettings::apply(std::string_view option, std::string* error) {
    std::vector<Change> changes;
    std::string reason;
    // Splitting would yield one empty item here; setting the reason first gives the clearer
    // message and stops the loop at once.
    if (option.empty()) {
        reason = "the value is empty";
    }
    for (const auto item : split(option, ',')) {
        if (!reason.empty()) {
            break;
        }
        Change change;
        if (item.empty()) {
            reason = "an item is empty";
        } else if (!parseItem(item, change, reason)) {
            reason = fmt::format("in \"{}\": {}", item, reason);
        }
        changes.push_back(std::move(change));
    }
    if (!reason.empty()) {
        if (error != nullptr) {
            *error = reason;
        }
        return false;
    }
    // Later items overwrite earlier ones: "none,primary=fill" leaves the primary network filling
    // and the others finding nothing.
    for (const auto& change : changes) {
        for (const auto& key : change.keys) {
            // Cannot throw: the keys come from the same table that filled the map.
            AdKindSettings& settings = byKind_.at(key);
            if (change.fill) {
                settings.fill = *change.fill;
                // Replaced together with the fill, so after "error:timeout,primary=error" the
                // primary kinds have an empty message. Times and the show result stay as they
                // were.
                settings.errorMessage = change.message;
            }
            if (change.result) {
                settings.result = *change.result;
            }
            if (change.loadSeconds) {
                settings.loadSeconds = *change.loadSeconds;
            }
            if (change.showSeconds) {
                settings.showSeconds = *change.showSeconds;
            }
        }
    }
    return true;
}

}  // namespace quorvik
