/*
 * Checks how the rider steers, picks things up and crashes. Pickups and collisions are mostly
 * delivered by calling the rider's trigger and collision handlers with a collider, so no test has
 * to ride into anything. The results are read from the race's class-wide values, the saved values
 * and the events the rider raises, with frames run only where an effect takes time.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"
#include "platform/store/SettingsStore.h"
#include "racer/GamePlayController.h"
#include "racer/RaceFixture.h"
#include "racer/RacerData.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/playerBIKEControl.h"

namespace quorvik::test {
namespace {

class RiderTest : public RaceFixture {};

TEST_F(RiderTest, TiltIsShapedPastATenthAndTheRiderStaysInsideItsLimitsOnTheRoad) {
    loadLevel();
    struct Case {
        float tilt;
        float lowest;
        float highest;
    };
    // Within 0.1 g the tilt passes as it is; beyond, it is pulled slightly towards 0.1.
    const std::vector<Case> cases = {{0.05f, 0.015f - 1e-7f, 0.015f + 1e-7f},
                                     {-0.5f, -0.15f + 1e-5f, -0.1496f},
                                     {0.5f, 0.1496f, 0.15f - 1e-5f}};
    for (const Case& c : cases) {
        hands().setAcceleration({c.tilt, 0.0f, -1.0f});
        frames(1);
        EXPECT_GE(rider().moveHorizontal, c.lowest) << c.tilt;
        EXPECT_LE(rider().moveHorizontal, c.highest) << c.tilt;
    }
    // The tilt goes back to level first, so that steering does not mix with the limits checked
    // next.
    hands().setAcceleration({0.0f, 0.0f, -1.0f});
    RigidBody& body = *rider().object().get<RigidBody>();
    // The body is put far off the road and 3 units up; a single frame has to bring it to the
    // right-hand limit and down to the ground.
    body.setPosition({20.0f, 3.0f, body.position().z});
    frames(1);
    EXPECT_FLOAT_EQ(body.position().x, rider().limits[1]);
    EXPECT_FLOAT_EQ(body.position().y, 0.0f);
}

TEST_F(RiderTest, ACoinPaysOneDiamondAtOnceAndCannotBeTakenTwice) {
    RacerData::setInt(RacerData::kDaimonds, 7);
    loadLevel();
    // A coin of a side lane, far ahead: reported twice in the same step.
    SceneObject* coin = nullptr;
    for (const auto& o : runtime->world().objects()) {
        if (o->name() == "Coin" && o->transform().position().x < -1.0f) {
            coin = o.get();
            break;
        }
    }
    ASSERT_NE(coin, nullptr);
    auto* box = coin->get<BoxCollider>();
    const int before = GamePlayController::collectedCoinsCounts();
    rider().onTriggerBegin(*box);
    // No frame runs between the two calls, so the coin must be spent within the first one and not
    // at the end of the frame.
    rider().onTriggerBegin(*box);
    EXPECT_EQ(GamePlayController::collectedCoinsCounts(), before + 1);
    EXPECT_EQ(RacerData::getInt(RacerData::kDaimonds), 8);
    // Stored at once and committed with the frame, so an abandoned race keeps it.
    EXPECT_TRUE(SettingsStore::shared()->hasPendingWrites());
    frames(1);
    EXPECT_FALSE(SettingsStore::shared()->hasPendingWrites());
    // Losing its collider is what keeps the coin from being taken again; the object itself stays
    // in the scene.
    EXPECT_EQ(coin->get<BoxCollider>(), nullptr);
    EXPECT_FALSE(coin->isDestroyRequested());
}

TEST_F(RiderTest, EachMagnetSchedulesItsOwnEndAfterItsTimePlusTheUpgrades) {
    // Stored before the level is loaded, as the upgrades belong to the race that is about to
    // start.
    RacerData::setInt(RacerData::kMagnetCount, 2);
    loadLevel();
    // Out of the way of the road's own magnet, in the outer lane.
    RigidBody& body = *rider().object().get<RigidBody>();
    body.setPosition({6.4f, 0.0f, body.position().z});
    // (1 for on, 0 for off, frame)
    std::vector<std::pair<int, long>> events;
    const auto now = [&] { return static_cast<long>(runtime->time().frameCount()); };
    // The events are class-wide and outlive this test, while the handlers refer to its local
    // variables. The tokens are kept so that both can be unsubscribed before the test ends.
    const auto on =
        playerBIKEControl::switchOnMagnetPower.subscribe([&] { events.emplace_back(1, now()); });
    const auto off =
        playerBIKEControl::switchOFFMagnetPower.subscribe([&] { events.emplace_back(0, now()); });
    auto magnet = [&] {
        SceneObject& o = runtime->world().create("Magnet");
        auto& sphere = o.add<SphereCollider>();
        sphere.setTrigger(true);
        rider().onTriggerBegin(sphere);
    };
    const long start = now();
    magnet();
    frames(120);
    magnet();
    // With the 120 frames before, this makes 520, well past the second magnet's end at 420.
    frames(400);
    playerBIKEControl::switchOnMagnetPower.unsubscribe(on);
    playerBIKEControl::switchOFFMagnetPower.unsubscribe(off);
    // 3 s and two upgrades: each magnet ends 5 s (300 frames) after it was taken.
    const std::vector<std::pair<int, long>> expected = {
        {1, start}, {1, start + 120}, {0, start + 300}, {0, start + 420}};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].first, expected[i].first) << i;
        EXPECT_NEAR(events[i].second, expected[i].second, 1) << i;
    }
}

// The charge is not capped on pickup: 90 and 30 make 120, and the bottle is used up.
TEST_F(RiderTest, InstantNitrousAddsThirtyEvenPastAHundred) {
    loadLevel();
    NitrousIndicator::NitrousCount() = 90.0f;
    SceneObject& bottle = runtime->world().create("InstantNitrous");
    auto& sphere = bottle.add<SphereCollider>();
    sphere.setTrigger(true);
    rider().onTriggerBegin(sphere);
    EXPECT_FLOAT_EQ(NitrousIndicator::NitrousCount(), 120.0f);
    EXPECT_TRUE(bottle.isDestroyRequested());
}

TEST_F(RiderTest, AHeavyVehicleRunsTheCrashTwiceAnOrdinaryOneOnce) {
    struct Case {
        const char* vehicle;
        int raised;
        int bursts;
        int heavyBursts;
    };
    // The truck raises the event twice and adds a heavy burst, yet the ordinary burst appears once
    // for either vehicle.
    for (const Case& c : {Case{"CarRed", 1, 1, 0}, Case{"TruckOrange", 2, 1, 1}}) {
        loadLevel();
        int raised = 0;
        const auto token = playerBIKEControl::gameEnded.subscribe([&] { ++raised; });
        // The vehicle is here to supply the collider for the hit. It stands 30 units ahead and no
        // frame runs, so the handler call below is the only collision.
        SceneObject& vehicle = place(c.vehicle, rider().transform().position() + Vec3{0, 0, 30});
        Collision hit;
        hit.collider = vehicle.get<BoxCollider>();
        rider().onCollisionBegin(hit);
        // The handler counts into a variable of this round, so it has to be gone before the next
        // round begins.
        playerBIKEControl::gameEnded.unsubscribe(token);
        EXPECT_EQ(raised, c.raised) << c.vehicle;
        EXPECT_EQ(countNamed("CrashBurst"), c.bursts) << c.vehicle;
        EXPECT_EQ(countNamed("HeavyCrashBurst"), c.heavyBursts) << c.vehicle;
        EXPECT_TRUE(GamePlayController::isGameEnded());
        EXPECT_EQ(rider().currentState, playerBIKEControl::playerstates::Playerdead);
        EXPECT_FLOAT_EQ(playerBIKEControl::isDoubleSpeed(), 1.0f);
        EXPECT_FALSE(riderCollider().enabled());
    }
}

TEST_F(RiderTest, ACrashUnderNitrousFlipsTheBikeUpFirstThenLetsItFall) {
    // A charge above 1, stored before the load, has nitrous burning when the level starts; the
    // check below makes sure of it before the crash.
    RacerData::setInt(RacerData::kNitrousCount, 60);
    loadLevel();
    ASSERT_TRUE(rider().isUsingNitrous);
    SceneObject& truck = place("CarBlue", rider().transform().position() + Vec3{0, 0, 30});
    Collision hit;
    hit.collider = truck.get<BoxCollider>();
    rider().onCollisionBegin(hit);
    // The rider's place at the crash is kept as the reference, and it is the model under
    // backAnchor that is thrown about.
    const Vec3 p = rider().transform().position();
    SceneObject& model = *rider().backAnchor.get();
    seconds(0.25);
    // After 15 frames the model is still in the air from the flip.
    EXPECT_GT(model.transform().position().y, 1.0f);
    seconds(3.0);
    // The ordinary fall has taken over: down on the road, thrown aside and forward.
    const Vec3 end = model.transform().position();
    EXPECT_NEAR(end.y, 0.0f, 1e-3f);
    // The model ends 10 units to the side that rotateDir gives and 40 units ahead of the place of
    // the crash.
    EXPECT_NEAR(end.x, p.x + 10.0f * rider().rotateDir, 1e-3f);
    EXPECT_NEAR(end.z, p.z + 40.0f, 1e-3f);
    EXPECT_FALSE(rider().isUsingNitrous);
}

}  // namespace
}  // namespace quorvik::test
