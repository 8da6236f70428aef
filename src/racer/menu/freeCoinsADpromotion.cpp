/*
 * Runs a menu panel in which a released touch is matched by the name of what it hit. Each frame
 * goes from the touch state to the hit name and then to the action.
 */
#include "racer/menu/freeCoinsADpromotion.h"

#include "platform/core/ClassInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text3D.h"

namespace quorvik {

void freeCoinsADpromotion::describe(ClassInfo& c) {
    c.staticField("alreadyGiveFreeCoins", &freeCoinsADpromotion::alreadyGiveFreeCoins)
        .field("showCointainer", &freeCoinsADpromotion::showCointainer)
        .field("notAvailContainer", &freeCoinsADpromotion::notAvailContainer)
        .field("BIKESelectionMenu", &freeCoinsADpromotion::BIKESelectionMenu)
        .field("uiCamera", &freeCoinsADpromotion::uiCamera);
}

// Passes each enabling to the touch state that onFrame asks for releases.
void freeCoinsADpromotion::onEnabled() {
    touch_.enabled(*this);
}

void freeCoinsADpromotion::onFrame() {
    if (!touch_.released(*this)) {
        return;
    }
    const std::string name = PanelTouch::hitName(*this, uiCamera);
    if (name.empty()) {
        return;
    }
    // Any named hit clicks and is logged, but only "BACK" leads on, to the bike selection menu.
    PanelTouch::clickSound(*this);
    PanelTouch::logHit(*this, name);
    if (name == "BACK") {
        PanelTouch::moveTo(*this, BIKESelectionMenu);
    }
}

}  // namespace quorvik
