#include <gtest/gtest.h>

#include "drop/DropSession.h"
#include "drop/GameData.h"
#include "drop/run/Ball.h"
#include "racer/GamePlayController.h"
#include "scenes/ClassCatalog.h"
#include "shared/session/SessionKeeper.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

class DropSessionTest : public RuntimeTest {
  protected:
    DropSessionTest() {
        DropSession::drop();
        runtime->addService<SessionKeeper>(ClassCatalog::sessions());
        defineScene(1, "RacerMenu", [](World&) {});
        defineScene(7, "MainMenu", [](World&) {});
        defineScene(8, "GamePlay", [](World&) {});
        runtime->loadNow(7);
    }
};

// The drop game keeps its page name, video reward, house-ad turn and gravity through a trip to
// the racer, as it always has, while the racer it went to starts afresh; the runtime's end (a
// scenario's restart) resets them.
TEST_F(DropSessionTest, WhatTheDropGameKeepsOutlivesATripAndNotTheRuntime) {
    GameData::currentScene() = "Menu";
    GameData::reward() = "banana";
    GameData::fullScreenAd_no() = 5;
    Ball::GlobalGravity() = -3.0f;
    runtime->loadNow(1);
    GamePlayController::collectedCoinsCounts() = 4;
    runtime->loadNow(8);
    EXPECT_EQ(GameData::currentScene(), "Menu");
    EXPECT_EQ(GameData::reward(), "banana");
    EXPECT_EQ(GameData::fullScreenAd_no(), 5);
    EXPECT_FLOAT_EQ(Ball::GlobalGravity(), -3.0f);
    runtime->loadNow(1);
    EXPECT_EQ(GamePlayController::collectedCoinsCounts(), 0);

    runtime.reset();
    EXPECT_EQ(GameData::currentScene(), "");
    EXPECT_EQ(GameData::reward(), "");
    EXPECT_EQ(GameData::fullScreenAd_no(), 0);
    EXPECT_FLOAT_EQ(Ball::GlobalGravity(), -9.8f);
}

}  // namespace
}  // namespace quorvik::test
