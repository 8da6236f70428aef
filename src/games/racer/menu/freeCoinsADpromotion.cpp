/*
 * Runs a panel whose one working button, BACK, moves to the bike catalogue when it is released.
 */
#include "racer/menu/freeCoinsADpromotion.h"

#include "platform/core/ClassInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text3D.h"
#include "racer/RacerSession.h"

namespace quorvik {

void freeCoinsADpromotion::describe(ClassInfo& c) {
    c.staticField("alreadyGiveFreeCoins", &freeCoinsADpromotion::alreadyGiveFreeCoins)
        .field("showCointainer", &freeCoinsADpromotion::showCointainer)
        .field("notAvailContainer", &freeCoinsADpromotion::notAvailContainer)
        .field("BIKESelectionMenu", &freeCoinsADpromotion::BIKESelectionMenu)
        .field("uiCamera", &freeCoinsADpromotion::uiCamera);
}

void freeCoinsADpromotion::onEnabled() {
    touch_.enabled(*this);
}

void freeCoinsADpromotion::onFrame() {
    // The name is compared on every frame, and one that is not BACK leaves the panel as it is.
    const std::string name = touch_.releasedButton(*this, uiCamera);
    if (name == "BACK") {
        PanelTouch::moveTo(*this, BIKESelectionMenu);
    }
}

// Returns a reference into the current session, so the flag is shared by all panel instances and
// can be assigned through the call.
bool& freeCoinsADpromotion::alreadyGiveFreeCoins() {
    return RacerSession::current().freeCoinsGiven;
}

}  // namespace quorvik
