#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Handle.h"
#include "shared/save/SavedValues.h"

namespace quorvik {

class Runtime;
class SceneObject;
class TextLabel;

// Clock readings kept by the chests: ticks of 100 ns, read and written as decimal text.
template <>
struct FieldTraits<std::uint64_t> {
    static constexpr const char* kName = "uint64";
    static Value read(const std::uint64_t& v) { return std::to_string(v); }
    static bool write(std::uint64_t& v, const Value& in);
};

// What tells the daily and the hourly chest apart: the key of the chest's flag and where the
// diamonds picture sits in the picture arrays.
struct ChestKind {
    const char* flagKey;
    std::size_t diamondsPicture;
};

// The timed reward chest, shared by the daily and the hourly chest classes: the chest button
// starts a wait, a countdown runs on the label, and when the wait has passed the player picks
// a life or five diamonds and claims it once. The timing lives in the settings store; the
// clock is the phone's own.
//
// The chest classes hold the fields under the same names; C is the chest class.
class RewardChest {
  public:
    template <typename C>
    static void describe(ClassInfo& c);
    template <typename C>
    static void start(C& chest);
    template <typename C>
    static void frame(C& chest);
    template <typename C>
    static void chestClick(C& chest);
    template <typename C>
    static void select(C& chest, std::string_view choice);
    template <typename C>
    static void claim(C& chest);
    template <typename C>
    static void readyReward(C& chest);

    // Seconds left of the wait, from the stored press time and the clock (unsigned ticks:
    // a clock set back before the press reads as long past).
    static float remaining(std::uint64_t lastOpen, float waitMs, std::uint64_t now);
    // "Time Left : H:MM:SS", hours without leading zeros and past 24 when needed.
    static std::string countdownText(float remainingSeconds);
    // The stored press time; a missing or damaged value reads as 0 (a damaged one with a
    // warning), which makes the chest ready at once.
    static std::uint64_t storedOpenTime();
    static void storeOpenTime(std::uint64_t ticks);
    static std::uint64_t clockTicks(Runtime& runtime);
    static void setLabel(const Handle<TextLabel>& label, const std::string& text);
    static bool isShown(const Handle<SceneObject>& object);
    static void setInteractable(const Handle<SceneObject>& control, bool interactable);
    static void setPicture(const Handle<SceneObject>& control,
                           const std::vector<std::string>& pictures, std::size_t index);
    static void setActive(const Handle<SceneObject>& object, bool active);
    static int flag(const ChestKind& kind);
    static void setFlag(const ChestKind& kind, int value);
    static void grant(const std::string& choice);

    static constexpr const char* kUnlock = "Unlock Your Reward";
    static constexpr const char* kClaim = "Claim Your Reward";
    static constexpr std::string_view kLife = SavedValues::kLife;
    static constexpr std::string_view kDiamonds = SavedValues::kDiamonds;

  private:
    template <typename C>
    static bool isChestReady(C& chest);
};

template <typename C>
void RewardChest::describe(ClassInfo& c) {
    c.staticField("lifesandcoins", &C::lifesandcoins)
        .field("lastopenchest", &C::lastopenchest)
        .field("mswait", &C::mswait)
        .field("coins", &C::coins)
        .field("life", &C::life)
        .field("claimBtn", &C::claimBtn)
        .field("chestButton", &C::chestButton)
        .field("timetext", &C::timetext)
        .field("UnSelectedImages", &C::UnSelectedImages)
        .field("SelectedImages", &C::SelectedImages)
        .op("chestClick", &C::chestClick)
        .op("OnSelectLife", &C::OnSelectLife)
        .op("OnSelectCoins", &C::OnSelectCoins)
        .op("OnClickClaimBtn", &C::OnClickClaimBtn)
        .op("readyReward", &C::readyReward);
}

template <typename C>
void RewardChest::start(C& chest) {
    if (flag(C::kKind) == 0) {
        setActive(chest.chestButton, false);
    }
    chest.lastopenchest = storedOpenTime();
    if (!isChestReady(chest)) {
        setLabel(chest.timetext, kUnlock);
    }
}

template <typename C>
void RewardChest::frame(C& chest) {
    if (isShown(chest.chestButton) || isChestReady(chest)) {
        return;
    }
    const float left = remaining(chest.lastopenchest, chest.mswait, clockTicks(chest.runtime()));
    setLabel(chest.timetext, countdownText(left));
    setFlag(C::kKind, 0);
}

template <typename C>
bool RewardChest::isChestReady(C& chest) {
    if (!(remaining(chest.lastopenchest, chest.mswait, clockTicks(chest.runtime())) < 0.0f)) {
        return false;
    }
    setLabel(chest.timetext, kUnlock);
    if (flag(C::kKind) != 1) {
        readyReward(chest);
    }
    return true;
}

template <typename C>
void RewardChest::readyReward(C& chest) {
    setInteractable(chest.life, true);
    setInteractable(chest.coins, true);
    setInteractable(chest.claimBtn, true);
    setActive(chest.chestButton, false);
    setLabel(chest.timetext, kClaim);
}

template <typename C>
void RewardChest::chestClick(C& chest) {
    chest.lastopenchest = clockTicks(chest.runtime());
    storeOpenTime(chest.lastopenchest);
    setActive(chest.chestButton, false);
    setInteractable(chest.claimBtn, false);
}

template <typename C>
void RewardChest::select(C& chest, std::string_view choice) {
    C::lifesandcoins = std::string(choice);
    const bool life = C::lifesandcoins == kLife;
    setPicture(chest.life, life ? chest.SelectedImages : chest.UnSelectedImages, 0);
    setPicture(chest.coins, life ? chest.UnSelectedImages : chest.SelectedImages,
               C::kKind.diamondsPicture);
}

template <typename C>
void RewardChest::claim(C& chest) {
    grant(C::lifesandcoins);
    setLabel(chest.timetext, kUnlock);
    setInteractable(chest.life, false);
    setInteractable(chest.coins, false);
    setInteractable(chest.claimBtn, false);
    setActive(chest.chestButton, true);
    setFlag(C::kKind, 1);
}

}  // namespace quorvik
