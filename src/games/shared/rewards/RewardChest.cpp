/*
 * Does the work of the timed chest that does not depend on the chest class: tick arithmetic, the
 * countdown text, stored values and edits of the scene's controls. A press time is stored as
 * decimal text, read back when a chest starts and turned by remaining() into seconds left. It sits
 * under one key for every chest class, while the flag has a key per kind. The control setters skip
 * a handle that finds no object.
 */
#include "shared/rewards/RewardChest.h"

#include <charconv>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shared/save/SavedValues.h"

namespace quorvik {

namespace {

constexpr std::string_view kOpenTimeKey = "lastopenchest";
constexpr std::uint64_t kTicksPerMillisecond = 10'000;
constexpr int kSecondsPerHour = 3600;
constexpr int kDiamondsPerClaim = 5;

// The whole text must be a number that fits: a trailing character or an overflow gives false.
bool parseTicks(const std::string& text, std::uint64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

void addStored(std::string_view key, int amount) {
    SavedValues::setInt(key, saturatingAdd(SavedValues::getInt(key), amount));
}

}  // namespace

bool FieldTraits<std::uint64_t>::write(std::uint64_t& v, const Value& in) {
    if (const auto* s = std::get_if<std::string>(&in)) {
        return parseTicks(*s, v);
    }
    // A negative int would wrap to a huge tick count in the cast, so it is refused.
    if (const int* i = std::get_if<int>(&in); i != nullptr && *i >= 0) {
        v = static_cast<std::uint64_t>(*i);
        return true;
    }
    return false;
}

float RewardChest::remaining(std::uint64_t lastOpen, float waitMs, std::uint64_t now) {
    const auto elapsedMs = static_cast<float>((now - lastOpen) / kTicksPerMillisecond);
    return (waitMs - elapsedMs) / 1000.0f;
}

// Fractions of a second are cut off: 3725.9 gives 1 hour and a rest of 125, shown as 1:02:05.
// frame() calls this only while the wait is not below zero.
std::string RewardChest::countdownText(float remainingSeconds) {
    const int whole = static_cast<int>(remainingSeconds);
    const int hours = whole / kSecondsPerHour;
    const int rest =
        static_cast<int>(remainingSeconds - static_cast<float>(hours * kSecondsPerHour));
    char text[64];
    std::snprintf(text, sizeof text, "Time Left : %d:%02d:%02d", hours, rest / 60, rest % 60);
    return text;
}

std::uint64_t RewardChest::storedOpenTime() {
    const std::string text = SavedValues::getString(kOpenTimeKey);
    std::uint64_t ticks = 0;
    if (text.empty()) {
        return 0;
    }
    if (!parseTicks(text, ticks)) {
        Log::warningf("The stored \"{}\" is not a clock reading (\"{}\"); the chests start ready",
                      kOpenTimeKey, text);
        // The 0 is returned outright because a text such as "12x" has already left 12 in ticks.
        return 0;
    }
    return ticks;
}

void RewardChest::storeOpenTime(std::uint64_t ticks) {
    SavedValues::setString(kOpenTimeKey, std::to_string(ticks));
}

std::uint64_t RewardChest::clockTicks(Runtime& runtime) {
    Device* device = runtime.service<Device>();
    return device != nullptr ? static_cast<std::uint64_t>(device->clock().ticks()) : 0;
}

bool RewardChest::isShown(const Handle<SceneObject>& object) {
    const SceneObject* o = object.get();
    return o != nullptr && o->activeInHierarchy();
}

void RewardChest::setLabel(const Handle<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.get()) {
        l->text = text;
    }
}

void RewardChest::setInteractable(const Handle<SceneObject>& control, bool interactable) {
    if (const SceneObject* o = control.get()) {
        if (Button* button = o->get<Button>()) {
            button->interactable = interactable;
        }
    }
}

void RewardChest::setPicture(const Handle<SceneObject>& control,
                             const std::vector<std::string>& pictures, std::size_t index) {
    const SceneObject* o = control.get();
    Image* image = o != nullptr ? o->get<Image>() : nullptr;
    // An index past the end of the list leaves the current picture in place.
    if (image != nullptr && index < pictures.size()) {
        image->picture = pictures[index];
    }
}

void RewardChest::setActive(const Handle<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) {
        o->setActive(active);
    }
}

// claim() sets the flag to 1 and a running countdown sets it back to 0; while it is 1, a passed
// wait does not offer the reward again.
int RewardChest::flag(const ChestKind& kind) {
    return SavedValues::getInt(kind.flagKey);
}

void RewardChest::setFlag(const ChestKind& kind, int value) {
    SavedValues::setInt(kind.flagKey, value);
}

// Any text other than the two keys pays nothing.
void RewardChest::grant(const std::string& choice) {
    if (choice == kDiamonds) {
        addStored(kDiamonds, kDiamondsPerClaim);
        Log::debug("setlifes");
    } else if (choice == kLife) {
        addStored(kLife, 1);
    }
}

}  // namespace quorvik
