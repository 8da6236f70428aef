/*
 * Sells nitrous and magnets for coins, one per release on a buy button. Counts and balance are
 * read from RacerData, while payment goes through the TotalCoins instance, so the stored balance
 * and that wallet must agree. A purchase raises the stored count, refreshes its display and
 * deducts the cost; the displays are first filled when the panel starts.
 */
#include "racer/menu/PurchaseItems.h"

#include <array>
#include <string>
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text3D.h"
#include "racer/RacerData.h"
#include "racer/menu/TotalCoins.h"

namespace quorvik {

namespace {

// The keys come from RacerData and are not spelled out again here, so the panel cannot drift from
// the names kept there.
constexpr std::string_view kNitrousKey = RacerData::kNitrousCount;
constexpr std::string_view kMagnetKey = RacerData::kMagnetCount;
constexpr std::string_view kWalletKey = RacerData::kTotalCoins;

int stored(std::string_view key) {
    return RacerData::getInt(key);
}

void store(std::string_view key, int value) {
    RacerData::setInt(key, value);
}

void pay(int coins) {
    if (TotalCoins* wallet = TotalCoins::staticInstance().get()) {
        wallet->deductCoins(coins);
    }
}

}  // namespace

void PurchaseItems::describe(ClassInfo& c) {
    c.field("Cam", &PurchaseItems::Cam)
        .field("hitObjName", &PurchaseItems::hitObjName)
        .field("NitrousCost", &PurchaseItems::NitrousCost)
        .field("MagnetCost", &PurchaseItems::MagnetCost)
        .field("mainmenu", &PurchaseItems::mainmenu)
        .field("Storemenu", &PurchaseItems::Storemenu)
        .field("NitrousCountTxt", &PurchaseItems::NitrousCountTxt)
        .field("MagnetPower1", &PurchaseItems::MagnetPower1)
        .field("MagnetPower2", &PurchaseItems::MagnetPower2)
        .field("MagnetPower3", &PurchaseItems::MagnetPower3)
        .field("MagnetPower4", &PurchaseItems::MagnetPower4)
        .field("BuyNitrousRender", &PurchaseItems::BuyNitrousRender)
        .field("BuyMagnetRender", &PurchaseItems::BuyMagnetRender)
        .field("BackRender", &PurchaseItems::BackRender)
        .field("BuyNitrousTexture", &PurchaseItems::BuyNitrousTexture)
        .field("BuyMagnetTexture", &PurchaseItems::BuyMagnetTexture)
        .field("BackTexture", &PurchaseItems::BackTexture);
}

void PurchaseItems::onEnabled() {
    touch_.enabled(*this);
}

void PurchaseItems::onStarted() {
    if (Text3D* text = NitrousCountTxt.get()) {
        text->text = std::to_string(stored(kNitrousKey));
    }
    // The marks come from the stored count, so magnets bought earlier show up again.
    showMagnetMarks(stored(kMagnetKey));
}

void PurchaseItems::onFrame() {
    // The release goes first because it resets the textures. If a release and a new press fall in
    // one frame, the new press keeps its lit look.
    if (touch_.released(*this)) {
        release();
    }
    if (touch_.pressed(*this)) {
        press();
    }
}

void PurchaseItems::release() {
    // All three are reset before the pick, so that a release beside the buttons also clears the
    // pressed look.
    PanelTouch::setTexture(BuyNitrousRender, BuyNitrousTexture, 0);
    PanelTouch::setTexture(BuyMagnetRender, BuyMagnetTexture, 0);
    PanelTouch::setTexture(BackRender, BackTexture, 0);
    // The panel passes its own reach because the default one stops at 500.
    const std::string name = PanelTouch::hitName(*this, Cam, PanelTouch::kUnlimited);
    if (name.empty()) {
        return;
    }
    hitObjName = name;
    if (name == "BuyNitrous") {
        buyNitrous();
    } else if (name == "BackBtn") {
        PanelTouch::show(mainmenu);
        // Hides the object that Storemenu points to, whereas moveTo would hide the panel's own
        // object.
        PanelTouch::setActive(Storemenu, false);
    } else if (name == "BuyMagnet") {
        buyMagnet();
    }
}

void PurchaseItems::buyNitrous() {
    // A balance equal to the cost is enough. At the limit the method returns before anything is
    // stored or charged.
    if (stored(kWalletKey) < NitrousCost || stored(kNitrousKey) >= kMaxNitrous) {
        return;
    }
    // The new count is kept in a local so that the stored value and the text show the same number.
    const int count = stored(kNitrousKey) + 1;
    store(kNitrousKey, count);
    if (Text3D* text = NitrousCountTxt.get()) {
        text->text = std::to_string(count);
    }
    pay(NitrousCost);
}

void PurchaseItems::buyMagnet() {
    Log::debug("hit Obj");
    // The same two conditions as for nitrous: enough coins, and a count still below the limit.
    if (stored(kWalletKey) < MagnetCost || stored(kMagnetKey) >= kMaxMagnets) {
        return;
    }
    Log::debug("Magnet activated");
    const int count = stored(kMagnetKey) + 1;
    store(kMagnetKey, count);
    pay(MagnetCost);
    // Passes the new count, so the mark for this magnet lights at once.
    showMagnetMarks(count);
}

void PurchaseItems::showMagnetMarks(int count) {
    // Other values leave the marks as the scene set them.
    if (count < 0 || count > kMaxMagnets) {
        return;
    }
    // Held as pointers, so the handles are not copied. The order decides which mark lights first,
    // and the list must have as many entries as kMaxMagnets, since the loop dereferences each one.
    const std::array<const Handle<SceneObject>*, kMaxMagnets> marks = {
        &MagnetPower1, &MagnetPower2, &MagnetPower3, &MagnetPower4};
    for (int i = 0; i < kMaxMagnets; ++i) {
        // Marks below the count are shown and the rest hidden: a count of 2 shows MagnetPower1 and
        // MagnetPower2 and hides the other two, and 0 hides them all.
        PanelTouch::setActive(*marks[static_cast<std::size_t>(i)], i < count);
    }
}

// Changes the look and plays the click; buying and going back wait for the release. BackBtn lights
// without a click sound.
void PurchaseItems::press() {
    const std::string name = PanelTouch::hitName(*this, Cam, PanelTouch::kUnlimited);
    if (name.empty()) {
        return;
    }
    hitObjName = name;
    if (name == "BuyNitrous") {
        PanelTouch::clickSound(*this);
        PanelTouch::setTexture(BuyNitrousRender, BuyNitrousTexture, 1);
    } else if (name == "BackBtn") {
        PanelTouch::setTexture(BackRender, BackTexture, 1);
    } else if (name == "BuyMagnet") {
        PanelTouch::clickSound(*this);
        PanelTouch::setTexture(BuyMagnetRender, BuyMagnetTexture, 1);
    }
}

}  // namespace quorvik
