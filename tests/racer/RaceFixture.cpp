/*
 * Launches the app runtime for the race tests, loads levels into it and hands out the objects the
 * tests work on. A test calls loadLevel first; the rider and the race controller can be asked for
 * after that. The lookups for objects, rider, controller and templates throw when they find
 * nothing, so a test fails with a reason instead of dereferencing null.
 */
#include "racer/RaceFixture.h"

#include <stdexcept>

#include "app/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/time/FixedClock.h"
#include "racer/GamePlayController.h"
#include "racer/hud/EndScoreDisplayer.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/hud/UIControl.h"
#include "racer/menu/BIKESelection.h"
#include "racer/playerBIKEControl.h"
#include "racer/road/JustOneHeavyVechileOnScene.h"
#include "racer/road/RoadGenerator.h"
#include "racer/road/coinControl.h"

namespace quorvik::test {

namespace {

// These values belong to classes and outlive a runtime, so one left out here would leak from one
// test into the next. They do not all start at zero: the speed factor and the road block count
// begin at 1.
void resetClassWideValues() {
    GamePlayController::collectedCoinsCounts() = 0;
    GamePlayController::distanceTravelled() = 0;
    GamePlayController::isGameEnded() = false;
    playerBIKEControl::isDoubleSpeed() = 1.0f;
    playerBIKEControl::thisPosition() = Vec3::zero();
    NitrousIndicator::NitrousCount() = 0.0f;
    EndScoreDisplayer::bankedCoins() = 0;
    coinControl::isONMagetPower() = false;
    JustOneHeavyVechileOnScene::isHeavyVechileOnScene() = false;
    RoadGenerator::roadBlockCount() = 1;
    UIControl::isBrakesOn() = false;
    BIKESelection::BIKEIndex() = 0;
}

}  // namespace

RaceFixture::RaceFixture() {
    Log::setConsoleEnabled(false);
    Log::clearMemory();
    // The reset comes before the runtime is created, so that scene 0 already starts from these
    // values.
    resetClassWideValues();
    runtime = AppRuntime::create(std::make_unique<FixedClock>(), 1, AppRuntime::Settings{});
    runtime->loadNow(0);
}

RaceFixture::~RaceFixture() {
    // The runtime goes first, so that whatever its teardown does to the class-wide values is
    // overwritten by the reset.
    runtime.reset();
    resetClassWideValues();
}

void RaceFixture::loadLevel(int index, std::uint64_t seed) {
    // Seeding comes before the load, so the random draws made while the level starts repeat from
    // run to run.
    runtime->random().reseed(seed);
    runtime->scenes().load(index);
    frames(2);
}

SceneObject& RaceFixture::object(std::string_view name) {
    SceneObject* o = runtime->world().find(name);
    if (o == nullptr) {
        throw std::runtime_error("no active object named " + std::string(name));
    }
    return *o;
}

playerBIKEControl& RaceFixture::rider() {
    playerBIKEControl* r = playerBIKEControl::instance().get();
    if (r == nullptr) {
        throw std::runtime_error("no rider");
    }
    return *r;
}

GamePlayController& RaceFixture::race() {
    GamePlayController* c = GamePlayController::instance().get();
    if (c == nullptr) {
        throw std::runtime_error("no race controller");
    }
    return *c;
}

Collider& RaceFixture::riderCollider() {
    return *rider().object().get<Collider>();
}

ScriptedInputSource& RaceFixture::hands() {
    // This relies on the runtime's input source being a scripted one; with another source the cast
    // would give null.
    return *dynamic_cast<ScriptedInputSource*>(runtime->service<Input>()->source());
}

SceneObject& RaceFixture::place(const std::string& templateName, const Vec3& at) {
    SceneObject* o = runtime->world().instantiate(templateName, at, Quat::identity());
    if (o == nullptr) {
        throw std::runtime_error("no template " + templateName);
    }
    return *o;
}

int RaceFixture::countNamed(std::string_view name) const {
    int n = 0;
    for (const auto& o : runtime->world().objects()) {
        // The condition covers both tests, so an object adds 1 only if the name matches and it is
        // not already marked for destruction.
        n += o->name() == name && !o->isDestroyRequested() ? 1 : 0;
    }
    return n;
}

}  // namespace quorvik::test
