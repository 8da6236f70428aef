/*
 * Browses, shows and sells the menu's characters. An arrow moves SelectedPlayer and the result is
 * stored in GameData straight away; buying, closing the popup and leaving the page then work from
 * that stored index, not from SelectedPlayer. Models, names and prices are parallel lists under
 * the same index, and lookups by index go through MenuElements::entry, where a null result skips
 * that part of the display.
 */
#include "drop/menu/CharacterPage.h"

#include "drop/GameData.h"
#include "drop/menu/MenuElements.h"
#include "drop/menu/MenuPages.h"
#include "platform/core/Log.h"
#include "platform/math/Vec3.h"

namespace quorvik {

namespace {

constexpr int kCharacters = 6;
constexpr float kPopupTime = 0.3f;

}  // namespace

void CharacterPage::show(SceneObject& menu) {
    GameData::currentScene() = "PlayerSelection";
    MenuPages::play(*this, MenuPages::showCharacters(), menu);
}

void CharacterPage::hide(SceneObject& menu) {
    MenuPages::play(*this, MenuPages::hideCharacters(), menu);
}

void CharacterPage::showModel(int player, bool on) {
    if (const Handle<SceneObject>* model = MenuElements::entry(players, player, "players")) {
        MenuElements::setActive(*model, on);
    }
}

void CharacterPage::showStored() {
    const int c = GameData::GetCurrentPlayer();
    showModel(c, true);
    if (const std::string* name = MenuElements::entry(playerNames, c, "playerNames")) {
        MenuElements::setText(playerNameText, *name);
    }
    checkLock(c);
}

void CharacterPage::checkLock(int player) {
    // A stored lock value of 1 means bought, the reverse of what the name suggests; any other
    // value shows the price and buy button and hides the select button.
    const bool bought = GameData::GetPlayerLock(player) == 1;
    MenuElements::setActive(tweendisplayLock_Price, !bought);
    if (!bought) {
        if (const int* price = MenuElements::entry(playerPrices, player, "playerPrices")) {
            MenuElements::setText(playerPrice_T, std::to_string(*price));
        }
    }
    MenuElements::setActive(lockBtn, !bought);
    MenuElements::setActive(selectBtn, bought);
}

void CharacterPage::left() {
    // Wraps by stepping past the end first: at 0 the index becomes 6, and the decrement makes it
    // 5, the last character.
    if (SelectedPlayer <= 0) {
        SelectedPlayer = kCharacters;
    }
    SelectedPlayer -= 1;
    browsed();
}

void CharacterPage::right() {
    // At 5, which is above 4, the index becomes -1 so that the increment lands on 0.
    if (SelectedPlayer > kCharacters - 2) {
        SelectedPlayer = -1;
    }
    SelectedPlayer += 1;
    browsed();
}

void CharacterPage::browsed() {
    // All models go off, not just the neighbour's, because SelectedPlayer starts at 0 while the
    // model in view may be the stored character, say 3.
    for (const Handle<SceneObject>& model : players) {
        MenuElements::setActive(model, false);
    }
    showModel(SelectedPlayer, true);
    // Stored at once, bought or not: the buy button acts on the stored character.
    GameData::SetCurrentPlayer(SelectedPlayer);
    checkLock(SelectedPlayer);
    const int stored = GameData::GetCurrentPlayer();
    if (const std::string* name = MenuElements::entry(playerNames, stored, "playerNames")) {
        MenuElements::setText(playerNameText, *name);
    }
}

bool CharacterPage::purchase() {
    const int c = GameData::GetCurrentPlayer();
    const int* price = MenuElements::entry(playerPrices, c, "playerPrices");
    if (price == nullptr) {
        return false;
    }
    const int bananas = GameData::GetBanana();
    // Exactly the price is enough: the popup says "not enough", which would be false then.
    if (*price <= bananas) {
        GameData::SetBanana(bananas - *price);
        GameData::SetPlayerLock(c);
        MenuElements::setActive(lockBtn, false);
        MenuElements::setActive(selectBtn, true);
        return true;
    }
    // The model is hidden while the popup is up; closePopup shows it again.
    showModel(c, false);
    openPopup();
    return false;
}

void CharacterPage::openPopup() {
    GameData::currentScene() = "NotEnoughPopUp";
    MenuElements::scaleTo(tweenBg, Vec3::one(), kPopupTime, "linear");
}

void CharacterPage::closePopup() {
    showModel(GameData::GetCurrentPlayer(), true);
    MenuElements::scaleTo(tweenBg, Vec3::zero(), kPopupTime, "linear");
}

void CharacterPage::watchVideo() {
    Log::debug("watchVideo");
}

void CharacterPage::hideStored() {
    showModel(GameData::GetCurrentPlayer(), false);
}

}  // namespace quorvik
