/*
 * Shows the price of the chosen bike and settles the purchase when a button is released. The
 * bike's index comes from BIKESelection, the price from the session and the coins from the
 * TotalCoins wallet. Both YES and NO lead back to the catalogue, whether or not the purchase went
 * through.
 */
#include "racer/menu/buyPopUP.h"

#include <string>
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text3D.h"
#include "racer/RacerData.h"
#include "racer/RacerSession.h"
#include "racer/menu/BIKESelection.h"
#include "racer/menu/TotalCoins.h"

namespace quorvik {

void buyPopUP::describe(ClassInfo& c) {
    c.staticField("BIKECost", &buyPopUP::BIKECost)
        .field("costText", &buyPopUP::costText)
        .field("BIKESelectionMenu", &buyPopUP::BIKESelectionMenu)
        .field("uiCamera", &buyPopUP::uiCamera);
}

// The price is written once per showing, so BIKECost must be set before the panel is enabled.
void buyPopUP::onEnabled() {
    touch_.enabled(*this);
    if (Text3D* text = costText.get()) {
        text->text = std::string(1, ' ').append(std::to_string(BIKECost()));
    }
}

void buyPopUP::onFrame() {
    if (touch_.released(*this)) {
        release(PanelTouch::hitName(*this, uiCamera));
    }
}

void buyPopUP::release(const std::string& name) {
    if (name.empty()) {
        return;
    }
    PanelTouch::logHit(*this, name);
    if (name == "YES") {
        buy();
        PanelTouch::moveTo(*this, BIKESelectionMenu);
    } else if (name == "NO") {
        PanelTouch::moveTo(*this, BIKESelectionMenu);
    }
}

void buyPopUP::buy() {
    const int position = BIKESelection::BIKEIndex();
    TotalCoins* wallet = TotalCoins::staticInstance().get();
    if (wallet == nullptr) {
        return;
    }
    // A bike is paid for once, and only with coins the wallet holds.
    if (BIKESelection::isOwned(position)) {
        Log::warningf("buyPopUP: bike {} is already bought; nothing is taken", position);
        return;
    }
    if (wallet->getCoinCount() < BIKECost()) {
        Log::warningf("buyPopUP: {} coins for bike {}, {} in the wallet; nothing bought",
                      BIKECost(), position, wallet->getCoinCount());
        return;
    }
    // Both checks above must come first: deductCoins refuses an amount beyond the wallet but
    // reports nothing back, and the bike is already marked here. With 2000 coins and a price of
    // 1500, the key is set to 1 and 500 coins remain.
    RacerData::setInt(BIKESelection::purchaseKey(position), 1);
    Log::debug(std::to_string(position));
    wallet->deductCoins(BIKECost());
}

int& buyPopUP::BIKECost() {
    return RacerSession::current().kept.BIKECost;
}

}  // namespace quorvik
