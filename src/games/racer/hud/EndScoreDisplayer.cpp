/*
 * Shows the race's distance and the stored best on two labels each frame, and pays the race's
 * coins into the saved total. The session's bankedCoins marks how many were paid already, so
 * banking can run more than once in a race and adds only the difference.
 */
#include "racer/hud/EndScoreDisplayer.h"

#include <cmath>
#include <string>

#include "platform/core/ClassInfo.h"
#include "platform/core/Saturating.h"
#include "platform/ui/TextLabel.h"
#include "racer/GamePlayController.h"
#include "racer/RacerData.h"
#include "racer/RacerSession.h"

namespace quorvik {

void EndScoreDisplayer::describe(ClassInfo& c) {
    c.field("distext", &EndScoreDisplayer::distext)
        .field("bestdis", &EndScoreDisplayer::bestdis)
        .field("coins", &EndScoreDisplayer::coins)
        .field("distance", &EndScoreDisplayer::distance)
        .field("originalPositions", &EndScoreDisplayer::originalPositions)
        .staticField("bankedCoins", &EndScoreDisplayer::bankedCoins);
}

void EndScoreDisplayer::bankRaceCoins() {
    // With 30 coins collected and 30 banked nothing is owed; a bonus of 10 makes 40, and only
    // those 10 are added.
    const int owed = GamePlayController::collectedCoinsCounts() - bankedCoins();
    if (owed <= 0) {
        return;
    }
    RacerData::setInt(RacerData::kTotalCoins,
                      saturatingAdd(RacerData::getInt(RacerData::kTotalCoins), owed));
    // Without this step the next call would pay the same coins again.
    bankedCoins() += owed;
}

void EndScoreDisplayer::onEnabled() {
    // Banking on enable alone would pay a race's coins only when a later level loads; the race
    // end banks them, and this only catches what is still owed.
    bankRaceCoins();
}

void EndScoreDisplayer::onFrame() {
    const int travelled = GamePlayController::distanceTravelled();
    if (TextLabel* label = distext.get()) {
        label->text = std::to_string(travelled);
    }
    // The record is stored before the label below reads it, so a new best shows in the same frame.
    if (RacerData::getFloat(RacerData::kBestDistance) < static_cast<float>(travelled)) {
        RacerData::setFloat(RacerData::kBestDistance, static_cast<float>(travelled));
    }
    if (TextLabel* label = bestdis.get()) {
        const float best = RacerData::getFloat(RacerData::kBestDistance);
        label->text = std::to_string(static_cast<long>(std::nearbyint(best)));
    }
}

int& EndScoreDisplayer::bankedCoins() {
    return RacerSession::current().bankedCoins;
}

}  // namespace quorvik
