/*
 * Keeps the coin balance in RacerData and mirrors it into a text on the menu. Changes go through
 * storeCoins and then UpdateCoins, so the store is written first and the display is read back from
 * it. Other menu code reaches the wallet through the handle that onStarted puts in the session.
 */
#include "racer/menu/TotalCoins.h"

#include <limits>
#include <string>
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/ui/Text3D.h"
#include "racer/RacerData.h"
#include "racer/RacerSession.h"

namespace quorvik {

namespace {

int storedCoins() {
    return RacerData::getInt(RacerData::kTotalCoins);
}

// Takes a long long so that callers can add without int overflow, then caps the result: 2147483647
// + 5 is stored as 2147483647.
void storeCoins(long long coins) {
    const long long top = std::numeric_limits<int>::max();
    RacerData::setInt(RacerData::kTotalCoins, static_cast<int>(coins > top ? top : coins));
}

}  // namespace

void TotalCoins::describe(ClassInfo& c) {
    c.staticField("staticInstance", &TotalCoins::staticInstance)
        .field("totalCoins", &TotalCoins::totalCoins)
        .field("coinsTxt", &TotalCoins::coinsTxt)
        .op("AddCoins", &TotalCoins::AddCoins)
        .op("deductCoins", &TotalCoins::deductCoins)
        .op("getCoinCount", &TotalCoins::getCoinCount)
        .op("ClearCoins", &TotalCoins::ClearCoins)
        .op("UpdateCoins", &TotalCoins::UpdateCoins);
}

void TotalCoins::onStarted() {
    staticInstance() = this;
    UpdateCoins();
}

void TotalCoins::AddCoins(int coins) {
    storeCoins(static_cast<long long>(storedCoins()) + coins);
    UpdateCoins();
}

void TotalCoins::deductCoins(int coins) {
    const int wallet = storedCoins();
    if (coins > wallet) {
        Log::warningf("TotalCoins: {} coins asked for, {} in the wallet; nothing taken", coins,
                      wallet);
        return;
    }
    storeCoins(static_cast<long long>(wallet) - coins);
    UpdateCoins();
}

// Reads the store, not the totalCoins field, so it is right even when the display has not been
// refreshed.
int TotalCoins::getCoinCount() const {
    return storedCoins();
}

void TotalCoins::ClearCoins() {
    UpdateCoins();
}

void TotalCoins::UpdateCoins() {
    totalCoins = storedCoins();
    if (Text3D* text = coinsTxt.get()) {
        text->text = std::to_string(totalCoins);
    }
}

Handle<TotalCoins>& TotalCoins::staticInstance() {
    return RacerSession::current().wallet;
}

}  // namespace quorvik
