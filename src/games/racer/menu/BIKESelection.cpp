/*
 * Browses the catalogue by a single position that selects the model, the texts and either the play
 * or the buy button. A press gives a button its pressed look and a release carries out its action:
 * next and previous step the position and redraw, play moves to the loading object, and buyBIKE
 * moves to the purchase pop-up or, when coins are short, to the coin panel. The position lives in
 * the session and ownership is read from RacerData; this code records no purchase itself.
 */
#include "racer/menu/BIKESelection.h"

#include <array>
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text3D.h"
#include "racer/RacerData.h"
#include "racer/RacerSession.h"
#include "racer/menu/PanelTouch.h"
#include "racer/menu/TotalCoins.h"
#include "racer/menu/buyPopUP.h"

namespace quorvik {

namespace {

// One bike's row, found by its catalogue position. The three texts are for display, while charged
// is the amount compared with the wallet and handed to the pop-up, so a price change has to touch
// both price and charged.
struct CatalogueRow {
    const char* heading;
    const char* speed;
    const char* price;
    int charged;
};

// The texts are shown exactly as they stand, trailing blanks included.
constexpr std::array<CatalogueRow, 6> kCatalogue = {{
    {"MODEL : Hunter ", "Top speed : 120 kmh", "PRice  :    FREE ", 0},
    {"MODEL : Eagle", "Top speed : 130 kmh", "PRice  :     1000 ", 1000},
    {"MODEL : Racer ", "Top speed : 130 kmh", "PRice  :     3000 ", 3000},
    {"MODEL : Racer-X", "Top speed : 140 kmh", "PRice  :     4000 ", 4000},
    {"MODEL : F1-Bike", "Top speed : 160 kmh", "PRice  :     5000 ", 5000},
    {"MODEL : Truck", "Top speed : 180 kmh", "PRice  :     7000 ", 6000},
}};
// Derived from the table: six rows give 5, and an added row widens the range checks below with it.
constexpr int kLastPosition = static_cast<int>(kCatalogue.size()) - 1;
constexpr int kDeveloperCoins = 999999;

void setText(const Handle<Text3D>& label, const char* text) {
    if (Text3D* t = label.get()) {
        t->text = text;
    }
}

}  // namespace

void BIKESelection::describe(ClassInfo& c) {
    c.staticField("BIKEIndex", &BIKESelection::BIKEIndex)
        .field("uiCamera", &BIKESelection::uiCamera)
        .field("buttonRenders", &BIKESelection::buttonRenders)
        .field("buttonTexture", &BIKESelection::buttonTexture)
        .field("hit", &BIKESelection::hit)
        .field("buyButton", &BIKESelection::buyButton)
        .field("playButton", &BIKESelection::playButton)
        .field("buyPopUp", &BIKESelection::buyPopUp)
        .field("InAPPMenu", &BIKESelection::InAPPMenu)
        .field("loadingLevelObj", &BIKESelection::loadingLevelObj)
        .field("menuObj", &BIKESelection::menuObj)
        .field("BIKEMeshObjs", &BIKESelection::BIKEMeshObjs)
        .field("BIKESpeedDisplayText", &BIKESelection::BIKESpeedDisplayText)
        .field("BIKEPriceDisplayText", &BIKESelection::BIKEPriceDisplayText)
        .field("headingText", &BIKESelection::headingText)
        .op("ShowNext", &BIKESelection::ShowNext)
        .op("ShowPrevious", &BIKESelection::ShowPrevious)
        .op("ShowInfo", &BIKESelection::ShowInfo)
        .op("Purchase", &BIKESelection::Purchase);
}

// Position 1 gives 1000, while -1 and 6 give 0. A result of 0 therefore means either the free bike
// or a position outside the catalogue.
int BIKESelection::price(int position) {
    return position >= 0 && position <= kLastPosition ? kCatalogue[position].charged : 0;
}

// Position 3 gives "isBIKE3Purchased". This is a storage key, so changing its form would leave
// purchases already stored under the old form unfound.
std::string BIKESelection::purchaseKey(int position) {
    return "isBIKE" + std::to_string(position) + "Purchased";
}

// Position 0 needs no stored flag. Other positions count as owned when exactly 1 is stored under
// their key.
bool BIKESelection::isOwned(int position) {
    if (position == 0) {
        return true;
    }
    return RacerData::getInt(purchaseKey(position)) == 1;
}

void BIKESelection::onEnabled() {
    touch_.enabled(*this);
    // Only the buttons follow the chosen bike here; texts and models stay as they are.
    if (BIKEIndex() != 0) {
        // Position 0 skips this and leaves both buttons in the state they already had.
        showPlayOrBuy(isOwned(BIKEIndex()));
    }
}

void BIKESelection::onFrame() {
    // The press is handled before the release, so when both fall in one frame the button is lit,
    // then reset, and its action still runs.
    if (touch_.pressed(*this)) {
        press(PanelTouch::hitName(*this, uiCamera));
    }
    if (touch_.released(*this)) {
        release(PanelTouch::hitName(*this, uiCamera));
    }
    const Input* input = runtime().service<Input>();
    if (input == nullptr || !touch_.settled(*this)) {
        return;
    }
    // The developer keys of the catalogue: P adds coins, Q re-reads the wallet.
    if (TotalCoins* wallet = TotalCoins::staticInstance().get()) {
        if (input->keyUp("p")) {
            wallet->AddCoins(kDeveloperCoins);
        }
        if (input->keyUp("q")) {
            wallet->ClearCoins();
        }
    }
    if (input->keyUp("back")) {
        PanelTouch::moveTo(*this, menuObj);
    }
}

void BIKESelection::press(const std::string& name) {
    if (name.empty()) {
        return;
    }
    hit = name;
    PanelTouch::clickSound(*this);
    Log::debug("mouse hit on " + name);
    // The order must match buttonRenders, because the index found here picks the renderer to
    // light.
    static const std::array<const char*, 5> kButtons = {"next", "previous", "play", "buyBIKE",
                                                        "wwq"};
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (name == kButtons[i] && i < buttonRenders.size()) {
            PanelTouch::setTexture(buttonRenders[i], buttonTexture, 1);
        }
    }
}

void BIKESelection::release(const std::string& name) {
    // Reset before the name is checked, so that a release beside the buttons also clears the
    // pressed look.
    PanelTouch::setTextures(buttonRenders, buttonTexture, 0);
    if (name.empty()) {
        return;
    }
    hit = name;
    if (name == "next") {
        ShowNext();
    } else if (name == "previous") {
        ShowPrevious();
    } else if (name == "play") {
        PanelTouch::moveTo(*this, loadingLevelObj);
    } else if (name == "buyBIKE") {
        Purchase();
    }
}

void BIKESelection::ShowNext() {
    const int models = static_cast<int>(BIKEMeshObjs.size());
    // Wraps by the number of models, not of catalogue rows: with six models, 4 goes to 5 and 5
    // goes back to 0.
    BIKEIndex() = BIKEIndex() + 1 >= models ? 0 : BIKEIndex() + 1;
    showModel();
    ShowInfo();
}

void BIKESelection::ShowPrevious() {
    const int models = static_cast<int>(BIKEMeshObjs.size());
    // Wraps the other way: with six models, 0 goes to 5.
    BIKEIndex() = BIKEIndex() - 1 < 0 ? models - 1 : BIKEIndex() - 1;
    showModel();
    ShowInfo();
}

void BIKESelection::showModel() {
    for (std::size_t i = 0; i < BIKEMeshObjs.size(); ++i) {
        PanelTouch::setActive(BIKEMeshObjs[i], static_cast<int>(i) == BIKEIndex());
    }
}

void BIKESelection::ShowInfo() {
    // A position without a row keeps the texts and buttons of the bike shown before.
    if (BIKEIndex() < 0 || BIKEIndex() > kLastPosition) {
        return;
    }
    const CatalogueRow& row = kCatalogue[static_cast<std::size_t>(BIKEIndex())];
    setText(headingText, row.heading);
    setText(BIKESpeedDisplayText, row.speed);
    setText(BIKEPriceDisplayText, row.price);
    showPlayOrBuy(isOwned(BIKEIndex()));
}

void BIKESelection::showPlayOrBuy(bool owned) {
    PanelTouch::setActive(playButton, owned);
    PanelTouch::setActive(buyButton, !owned);
}

void BIKESelection::Purchase() {
    // Position 0 is the free bike, so buying starts at 1.
    if (BIKEIndex() < 1 || BIKEIndex() > kLastPosition) {
        return;
    }
    const TotalCoins* wallet = TotalCoins::staticInstance().get();
    const int cost = price(BIKEIndex());
    // The charged amount decides, not the label: a wallet of 6500 is enough for the Truck, whose
    // row charges 6000. A missing wallet counts as too few coins.
    if (wallet != nullptr && wallet->totalCoins >= cost) {
        // Set before the pop-up is activated, so that the cost is already in place when it
        // appears.
        buyPopUP::BIKECost() = cost;
        PanelTouch::moveTo(*this, buyPopUp);
    } else {
        PanelTouch::moveTo(*this, InAPPMenu);
    }
}

int& BIKESelection::BIKEIndex() {
    return RacerSession::current().kept.BIKEIndex;
}

}  // namespace quorvik
