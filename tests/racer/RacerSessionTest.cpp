/*
 * Checks how long the racer's class-wide values last as scenes change. Empty scenes stand for the
 * racer's menu and levels, the hub and the drop game, and a SessionKeeper service built from the
 * class catalogue's sessions watches over the moves between them. The values are set directly on
 * their classes and read back after each load; a second test reaches one of them through the class
 * registry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"
#include "racer/GamePlayController.h"
#include "racer/RacerSession.h"
#include "racer/menu/BIKESelection.h"
#include "racer/road/RoadGenerator.h"
#include "scenes/ClassCatalog.h"
#include "shared/session/SessionKeeper.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

class RacerSessionTest : public RuntimeTest {
  protected:
    RacerSessionTest() {
        // Class-wide values survive from earlier tests in the same process, so the racer's are
        // dropped before anything is loaded.
        RacerSession::drop();
        runtime->addService<SessionKeeper>(ClassCatalog::sessions());
        // Only the first entry spells out std::pair, which fixes the element type for the rest of
        // the list.
        for (auto [index, name] : {std::pair{1, "RacerMenu"},
                                   {2, "highWayGameplay"},
                                   {3, "cityGameplay"},
                                   {9, "Hub"},
                                   {8, "GamePlay"}}) {
            defineScene(index, name, [](World&) {});
        }
        runtime->loadNow(1);
    }
};

TEST_F(RacerSessionTest, RaceValuesLastWhileInTheRacerAndStartAfreshAfterATripElsewhere) {
    // The first two values belong to a race and the last two to the run, which is why the trips
    // below treat them differently.
    GamePlayController::collectedCoinsCounts() = 12;
    GamePlayController::isGameEnded() = true;
    BIKESelection::BIKEIndex() = 3;
    RoadGenerator::roadBlockCount() = 7;
    // The menu, a level, another level: one visit of the racer.
    for (int scene : {2, 1, 3}) {
        runtime->loadNow(scene);
        EXPECT_EQ(GamePlayController::collectedCoinsCounts(), 12) << scene;
        EXPECT_TRUE(GamePlayController::isGameEnded()) << scene;
    }
    // To the hub (or the drop game) and back: the race's values are the defaults again, the
    // run's choices stay.
    for (int elsewhere : {9, 8}) {
        runtime->loadNow(elsewhere);
        runtime->loadNow(1);
        EXPECT_EQ(GamePlayController::collectedCoinsCounts(), 0) << elsewhere;
        EXPECT_FALSE(GamePlayController::isGameEnded()) << elsewhere;
        EXPECT_EQ(BIKESelection::BIKEIndex(), 3) << elsewhere;
        EXPECT_EQ(RoadGenerator::roadBlockCount(), 7) << elsewhere;
        // Gives the second trip something to clear; without it the coin check would pass on the 0
        // left by the first.
        GamePlayController::collectedCoinsCounts() = 5;
    }
    // The runtime's end (a scenario's restart) ends the racer altogether.
    runtime.reset();
    // The bike and block count that outlasted both trips, 3 and 7, now return to their starting
    // values. For the block count that is 1, not 0.
    EXPECT_EQ(BIKESelection::BIKEIndex(), 0);
    EXPECT_EQ(RoadGenerator::roadBlockCount(), 1);
    EXPECT_EQ(GamePlayController::collectedCoinsCounts(), 0);
}

TEST_F(RacerSessionTest, ScenariosReachTheValuesByTheirClassWideNames) {
    ClassCatalog::registerAll();
    const ClassInfo* controller = Registry::shared().find("GamePlayController");
    ASSERT_NE(controller, nullptr);
    const FieldInfo* coins = controller->findField("collectedCoinsCounts");
    ASSERT_NE(coins, nullptr);
    // The field is class-wide, so it is written without an object. Writing here and reading back
    // below after a direct change shows that both ways reach the same variable.
    coins->write(nullptr, 0, Value(4));
    EXPECT_EQ(GamePlayController::collectedCoinsCounts(), 4);
    GamePlayController::collectedCoinsCounts() = 9;
    EXPECT_EQ(std::get<int>(coins->read(nullptr, 0)), 9);
}

}  // namespace
}  // namespace quorvik::test
