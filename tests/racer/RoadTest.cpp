/*
 * Runs a loaded level through the race fixture and checks what happens on and beside the road:
 * blocks leapfrogging ahead, vehicles being removed or kept, the heavy-vehicle flag, the coin
 * magnet, the near-miss bonus and traffic spawning. Each test loads a level first, then acts
 * either by raising the game's events and calling trigger handlers directly, or by placing objects
 * and letting frames or seconds pass. Results are read back from the world, by object name or
 * component, and from class-wide values such as the coin and nitrous counts. Direct calls take
 * effect with no frame in between, so where a test does advance time, the length of the wait is
 * part of what it checks.
 */
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"
#include "racer/GamePlayController.h"
#include "racer/RaceFixture.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/hud/UIControl.h"
#include "racer/playerBIKEControl.h"
#include "racer/road/CloseCall.h"
#include "racer/road/JustOneHeavyVechileOnScene.h"
#include "racer/road/RoadGenerator.h"
#include "racer/road/coinControl.h"
#include "racer/road/trafficCar.h"

namespace quorvik::test {
namespace {

class RoadTest : public RaceFixture {
  protected:
    // The name must belong to a live object with a RoadGenerator, since the result is dereferenced
    // unchecked. A moved block is renamed, so look it up by its current name or hold on to the
    // reference, as the first test does.
    RoadGenerator& block(const char* name) { return *object(name).get<RoadGenerator>(); }
    float z(const char* name) { return object(name).transform().position().z; }
};

TEST_F(RoadTest, ABlockMovesItsPartnerOncePerHalfSecondAndNotAgainAfterTheCrash) {
    loadLevel();
    // The rider starts inside "road": entering it moved "road0" on ahead, renamed "road1".
    RoadGenerator& first = block("road");
    // All later positions are measured from here. With "road" at 0 the partner stands at 600, then
    // 1800, then 3000: each move adds 1200, two block lengths.
    const float ahead = z("road1");
    EXPECT_FLOAT_EQ(ahead - z("road"), 600.0f);
    // The block spent its move when the level loaded, so it is re-armed by hand instead of by
    // waiting. Of the two entries that follow only the first may count; a second move would have
    // renamed the partner "road3" already.
    first.SwitchRoadBlocks();
    first.onTriggerBegin(riderCollider());
    first.onTriggerBegin(riderCollider());
    EXPECT_FLOAT_EQ(z("road2"), ahead + 1200.0f);
    // Just past the half second after which the block re-arms itself.
    seconds(0.6);
    first.onTriggerBegin(riderCollider());
    EXPECT_FLOAT_EQ(z("road3"), ahead + 2400.0f);
    // The crash cancels the pending re-arm: the block stays unable to move its partner.
    playerBIKEControl::gameEnded.raise();
    // Twice the re-arm delay, so a re-arm that survived the crash would have run by now.
    seconds(1.0);
    EXPECT_TRUE(first.justOnce);
    first.onTriggerBegin(riderCollider());
    EXPECT_EQ(runtime->world().find("road4"), nullptr);
}

TEST_F(RoadTest, VehiclesSpawnedIntoEachOtherBothGoAndLoneOnesStay) {
    loadLevel();
    const Vec3 ahead = rider().transform().position() + Vec3{0.0f, 0.0f, 200.0f};
    // The first two stand half a unit apart sideways and one lengthwise, so their boxes overlap.
    // The blue car is 6.4 to the side and touches neither, which shows that removal needs contact
    // and not mere nearness.
    place("CarRed", ahead);
    place("VanWhite", ahead + Vec3{0.5f, 0.0f, 1.0f});
    place("CarBlue", ahead + Vec3{-6.4f, 0.0f, 0.0f});
    frames(3);
    EXPECT_EQ(countNamed("CarRed"), 0);
    EXPECT_EQ(countNamed("VanWhite"), 0);
    EXPECT_EQ(countNamed("CarBlue"), 1);
}

TEST_F(RoadTest, VehiclesGoOnceBehindTheRiderAndOutOfViewNotWhenHiddenAhead) {
    loadLevel();
    const Vec3 at = rider().transform().position();
    SceneObject& behind = place("CarRed", at + Vec3{3.2f, 0.0f, 40.0f});
    SceneObject& aside = place("CarBlue", at + Vec3{-3.2f, 0.0f, 40.0f});
    // Both cars first spend two frames 40 ahead of the rider, so that what follows is a change of
    // place and not where they were spawned.
    frames(2);
    behind.transform().setPosition(at + Vec3{3.2f, 0.0f, -60.0f});
    aside.transform().setPosition(at + Vec3{400.0f, 0.0f, 300.0f});
    frames(2);
    // Removal is delayed: two frames after falling behind, the car is still there, and it is gone
    // only after the further 1.2 seconds.
    EXPECT_EQ(countNamed("CarRed"), 1);
    seconds(1.2);
    EXPECT_EQ(countNamed("CarRed"), 0);
    EXPECT_EQ(countNamed("CarBlue"), 1);
}

TEST_F(RoadTest, OneHeavyVehicleAtATimeAndTheRoadReopensHowEverItGoes) {
    loadLevel();
    const Vec3 ahead = rider().transform().position() + Vec3{6.4f, 0.0f, 300.0f};
    SceneObject& truck = place("TruckOrange", ahead);
    frames(1);
    EXPECT_TRUE(JustOneHeavyVechileOnScene::isHeavyVechileOnScene());
    // The bus is 12.8 away from the truck, so its removal comes from the one-heavy-vehicle rule
    // and not from the two overlapping.
    place("Bus", ahead + Vec3{-12.8f, 0.0f, 0.0f});
    frames(1);
    EXPECT_EQ(countNamed("Bus"), 0);
    // Removed some other way than being left behind (here as if spawned into another vehicle).
    runtime->world().destroy(truck);
    frames(1);
    EXPECT_FALSE(JustOneHeavyVechileOnScene::isHeavyVechileOnScene());
    place("Bus", ahead);
    frames(1);
    EXPECT_EQ(countNamed("Bus"), 1);
    // A level that starts while one stands ahead starts with the road open.
    loadLevel(3);
    EXPECT_FALSE(JustOneHeavyVechileOnScene::isHeavyVechileOnScene());
}

TEST_F(RoadTest, TheMagnetEnlargesEveryCoinsBoxAndGivesThemBack) {
    loadLevel();
    std::vector<coinControl*> coins = runtime->world().findComponents<coinControl>(true);
    ASSERT_FALSE(coins.empty());
    playerBIKEControl::switchOnMagnetPower.raise();
    // Created after the magnet came on, so this coin has to pick up the enlarged size when its
    // coinControl is added. The box is added and sized before that; its uneven 1, 2, 3 shows that
    // its own size is restored and not a common default.
    SceneObject& late = runtime->world().create("LateCoin");
    late.add<BoxCollider>().setSize({1.0f, 2.0f, 3.0f});
    late.add<coinControl>();
    EXPECT_EQ(late.get<BoxCollider>()->size(), (Vec3{9.0f, 9.0f, 9.0f}));
    EXPECT_EQ(coins.back()->box.get()->size(), (Vec3{9.0f, 9.0f, 9.0f}));
    playerBIKEControl::switchOFFMagnetPower.raise();
    EXPECT_EQ(late.get<BoxCollider>()->size(), (Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(coins.back()->box.get()->size(), (Vec3{1.4f, 1.4f, 1.0f}));
    playerBIKEControl::gameEnded.raise();
    frames(1);
    EXPECT_TRUE(runtime->world().findComponents<coinControl>(true).empty());
}

TEST_F(RoadTest, ANearMissPaysOnlyOverMoreThanTwentyAndOnceWhileItsMessageShows) {
    loadLevel();
    SceneObject& zoneObject = runtime->world().create("Zone");
    CloseCall& zone = zoneObject.add<CloseCall>();
    SceneObject& bike = rider().object();
    // The bonus one pass pays.
    auto pass = [&](float length) {
        const int before = GamePlayController::collectedCoinsCounts();
        bike.transform().setPosition({0.0f, 0.0f, 0.0f});
        zone.onTriggerBegin(riderCollider());
        bike.transform().setPosition({0.0f, 0.0f, length});
        zone.onTriggerEnd(riderCollider());
        return GamePlayController::collectedCoinsCounts() - before;
    };
    EXPECT_EQ(pass(20.0f), 0);
    EXPECT_EQ(pass(20.01f), 10);
    // Long enough to pay, but the message from the pass before is still showing.
    EXPECT_EQ(pass(30.0f), 0);
    // The message hides itself after its slide; the next near miss pays again.
    seconds(3.0);
    EXPECT_FALSE(UIControl::Static().get()->messageParent.get()->activeSelf());
    EXPECT_EQ(pass(30.0f), 10);
    struct Case {
        float before;
        float after;
    };
    // Entering the zone adds one nitrous while the count is below 100. The limit is tested before
    // adding, so 99.5 goes up to 100.5 while 100 stays put.
    for (const Case& c : {Case{99.5f, 100.5f}, Case{100.0f, 100.0f}}) {
        NitrousIndicator::NitrousCount() = c.before;
        zone.onTriggerBegin(riderCollider());
        EXPECT_FLOAT_EQ(NitrousIndicator::NitrousCount(), c.after);
    }
}

TEST_F(RoadTest, TrafficComesFromEveryThirdTemplateNeverTwiceInARowAndNeverInTheLastLane) {
    loadLevel();
    GamePlayController& c = race();
    // The last position, 99, is a marker: if it were ever used, it would turn up in `lanes`.
    c.trafficPositions = {-1.0f, 0.0f, 1.0f, 99.0f};
    const float riderZ = c.playerObj.get()->transform().position().z;
    std::set<float> lanes;
    std::vector<std::string> kinds;
    // Enough draws for all three usable lanes to come up and for the same template to be drawn
    // twice running.
    for (int i = 0; i < 300; ++i) {
        const int before = c.lastRandom;
        const std::size_t count = runtime->world().findComponents<trafficCar>(true).size();
        c.generateTrafficBIKEs();
        EXPECT_EQ(c.lastRandom % 3, 0);
        EXPECT_GE(c.lastRandom, 3);
        EXPECT_LE(c.lastRandom, 30);
        const auto cars = runtime->world().findComponents<trafficCar>(true);
        // A call may spawn nothing, as when the draw repeats the last one, so template and
        // position are checked only when the number of vehicles grew.
        if (cars.size() > count) {
            EXPECT_NE(c.lastRandom, before);
            const Vec3 at = cars.back()->object().transform().position();
            lanes.insert(at.x);
            const float ahead = at.z - riderZ;
            EXPECT_TRUE(ahead == 480.0f || ahead == 490.0f) << ahead;
        }
        // Drops vehicles already marked for destruction before the loop below destroys the rest.
        // The second flush empties the road, so the next round counts from zero.
        runtime->world().flushDestroyed();
        for (trafficCar* car : runtime->world().findComponents<trafficCar>(true)) {
            runtime->world().destroy(car->object());
        }
        runtime->world().flushDestroyed();
    }
    EXPECT_EQ(lanes, (std::set<float>{-1.0f, 0.0f, 1.0f}));
    // With a single lane, every vehicle uses it.
    c.trafficPositions = {1.5f};
    c.generateTrafficBIKEs();
    c.generateTrafficBIKEs();
    for (trafficCar* car : runtime->world().findComponents<trafficCar>(true)) {
        EXPECT_FLOAT_EQ(car->object().transform().position().x, 1.5f);
    }
    // A level with too few templates logs and spawns nothing rather than crash.
    c.trafficCars.resize(10);
    // Only lines logged by the calls below should count.
    Log::clearMemory();
    for (int i = 0; i < 5; ++i) {
        c.generateTrafficBIKEs();
    }
    bool logged = false;
    for (const LogLine& line : Log::lines()) {
        logged = logged || line.text.starts_with("GamePlayController: traffic needs");
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace quorvik::test
