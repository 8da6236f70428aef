/*
 * Reads at most one button release per frame through PanelTouch: the pack buttons write a debug
 * line and BACK returns to the bike selection.
 */
#include "racer/menu/InappPurchases.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text3D.h"
#include "racer/RacerSession.h"

namespace quorvik {

void InappPurchases::describe(ClassInfo& c) {
    c.staticField("alreadyGiveFreeCoins", &InappPurchases::alreadyGiveFreeCoins)
        .field("bikeSelectionMenu", &InappPurchases::bikeSelectionMenu)
        .field("uiCamera", &InappPurchases::uiCamera);
}

void InappPurchases::onEnabled() {
    touch_.enabled(*this);
}

void InappPurchases::onFrame() {
    // Empty when no button was released on, and then no branch below matches. A press by itself
    // has no effect here.
    const std::string name = touch_.releasedButton(*this, uiCamera);
    if (name == "buy1") {
        Log::debug("Clicked on Buy 1");
    } else if (name == "buy2") {
        Log::debug("Clicked on Buy 2");
    } else if (name == "buy3") {
        Log::debug("Clicked on Buy 3");
    } else if (name == "BACK") {
        PanelTouch::moveTo(*this, bikeSelectionMenu);
    }
}

// The flag belongs to the current session, not to a panel, so it does not change when the panel is
// hidden and shown again.
bool& InappPurchases::alreadyGiveFreeCoins() {
    return RacerSession::current().inAppFreeCoinsGiven;
}

}  // namespace quorvik
