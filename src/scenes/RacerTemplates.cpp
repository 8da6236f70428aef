/*
 * Builds the racer's spawned objects: player bikes, traffic vehicles and short particle bursts.
 * RacerTemplates::define registers one factory per object in the world's template library, and a
 * factory builds nothing until it is called with a World. Names alone tie the parts together:
 * bikes() and traffic() return lists of the registered names, and the bike's controller refers to
 * the bursts by theirs. A template that is renamed must therefore change wherever its name is
 * written.
 */
#include "scenes/RacerTemplates.h"

#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCatalog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/World.h"
#include "racer/playerBIKEControl.h"
#include "racer/road/CloseCall.h"
#include "racer/road/JustOneHeavyVechileOnScene.h"
#include "racer/road/TimedRemoval.h"
#include "racer/road/rigidSpeed.h"
#include "racer/road/trafficCar.h"
#include "scenes/SceneKit.h"

namespace quorvik {

namespace {

// --- the designer's values ----------------------------------------------------------------
// Forward speed is carSpeed x turnSpeed = 60 units (6 m) a second; a full tilt of the keys
// (0.5 g) moves the bike sideways at 0.3 x turnSpeed = 7.5 units a second, a lane in half a
// second, so a new player can dodge what comes out of the fog ahead.
constexpr float kCarSpeed = 2.4f;
// Both speeds above scale with this value, so raising it for a faster ride also quickens the
// sideways move.
constexpr float kTurnSpeed = 25.0f;
constexpr float kTilt = 2.5f;
constexpr float kWheelSpeed = 900.0f;
// buildBike applies this twice: as the model's local scale, and by hand to the collider, which
// sits on the unscaled root.
constexpr float kBikeScale = 1.4f;
constexpr Vec3 kNitrousLean{-12.0f, 0.0f, 0.0f};
// Near-miss zones run alongside a vehicle, narrower than the gap to the next lane's middle, so
// only a close pass counts, and longer than the 20 units a pass must cover to pay.
constexpr float kZoneWidth = 1.5f;
constexpr float kZoneExtra = 16.0f;

// Indexed by the bike's look, so the order here decides which colour each numbered bike gets.
const std::array<Color, RacerTemplates::kBikes> kBikeColours = {
    Color::bytes(220, 30, 40),  Color::bytes(40, 190, 90), Color::bytes(255, 140, 20),
    Color::bytes(60, 170, 255), Color::bytes(40, 40, 48),  Color::bytes(240, 240, 250)};

// One row describes a whole traffic template. The name serves as template key, object name and
// material name, so it must be unique.
struct Vehicle {
    const char* name;
    const char* mesh;
    Color colour;
    bool heavy;
    Vec3 half;  // the collider's half size; the mesh stands on y = 0
};

// The order matters to traffic(), which places the kinds by their index here and fills its unused
// entries with the first row.
const std::array<Vehicle, 10> kVehicles = {{
    {"CarRed", "car", Color::bytes(200, 30, 40), false, {1.0f, 0.75f, 2.2f}},
    {"CarBlue", "car", Color::bytes(30, 80, 200), false, {1.0f, 0.75f, 2.2f}},
    {"VanWhite", "van", Color::bytes(235, 235, 235), false, {1.05f, 1.15f, 2.5f}},
    {"Taxi", "car", Color::bytes(255, 200, 20), false, {1.0f, 0.75f, 2.2f}},
    {"TruckOrange", "truck", Color::bytes(240, 120, 30), true, {1.3f, 1.8f, 5.0f}},
    {"CarGreen", "car", Color::bytes(40, 150, 80), false, {1.0f, 0.75f, 2.2f}},
    {"VanGrey", "van", Color::bytes(120, 130, 140), false, {1.05f, 1.15f, 2.5f}},
    {"Bus", "bus", Color::bytes(230, 60, 50), true, {1.3f, 1.65f, 5.5f}},
    {"CarSilver", "car", Color::bytes(190, 195, 205), false, {1.0f, 0.75f, 2.2f}},
    {"TruckBlue", "truck", Color::bytes(40, 90, 170), true, {1.3f, 1.8f, 5.0f}},
}};

// Shared by define() and bikes(), so the registered names and the listed ones cannot drift apart.
std::string bikeName(int look) {
    return "Bike" + std::to_string(look);
}

// The rate is per second and the object carries its own removal time, so the two together set how
// much a burst emits: CrashBurst has 260 x 0.8 = 208 particles.
SceneObject& burst(World& w, const std::string& name, const Color& colour, float rate, float size,
                   float seconds) {
    SceneObject& o = SceneKit::object(w, name);
    auto& effect = o.add<ParticleEffect>();
    effect.particleColor = colour;
    effect.particlesPerSecond = rate;
    effect.particleSize = size;
    effect.particleSpeed = 5.0f;
    effect.particleLifetime = 0.6f;
    o.add<TimedRemoval>().seconds = seconds;
    return o;
}

// The root holds the collider, the body and the controller. Model and flames hang under BackAnchor
// instead, so turning the anchor tilts both while the collider stays level.
SceneObject& buildBike(World& w, int look) {
    SceneObject& root =
        SceneKit::object(w, "PlayerBIKE", nullptr, {0.0f, 0.0f, RacerTemplates::kStartZ});
    root.setTag("Player");
    auto& body = root.add<RigidBody>();
    body.setUseGravity(false);
    auto& box = root.add<BoxCollider>();
    // With the scale of 1.4 the box is centred at 1.05 and is 1.96 high, so its underside sits at
    // 0.07, just clear of the ground.
    box.setCenter({0.0f, 0.75f * kBikeScale, 0.0f});
    box.setSize(Vec3{0.8f, 1.4f, 2.2f} * kBikeScale);
    root.add<AudioSource>();
    auto& rider = root.add<playerBIKEControl>();
    rider.obstacleclip = AudioClip::make("crash", 0.8f);
    rider.diamondsound = AudioClip::make("coin", 0.2f);
    // These names must match the burst templates registered in define().
    rider.obstaclepart = {"CrashBurst"};
    rider.obstaclepart1 = {"HeavyCrashBurst"};
    rider.partcleeffect = {"CoinSparkle"};
    rider.turnSpeed = kTurnSpeed;
    rider.carSpeed = kCarSpeed;
    rider.tilt = kTilt;
    rider.limits = {-RacerTemplates::kRideLimit, RacerTemplates::kRideLimit};
    rider.wheelSpeed = kWheelSpeed;
    rider.Back_RotationTarget = Quat::fromEuler(kNitrousLean);

    SceneObject& anchor = SceneKit::object(w, "BackAnchor", &root);
    SceneObject& model = SceneKit::object(w, "Body", &anchor);
    model.transform().setLocalScale(Vec3::one() * kBikeScale);
    SceneKit::mesh(model, MeshCatalog::bike(look),
                   SceneKit::plain("Bike" + std::to_string(look),
                                   kBikeColours[static_cast<std::size_t>(look)]));
    rider.backAnchor = &anchor;
    rider.carBody = &model;

    // The exhaust flames of the nitrous: found by the "Effect" in their name.
    SceneObject& flames = SceneKit::object(w, "NitroEffect", &anchor, {0.0f, 0.7f, -1.7f});
    auto& fire = flames.add<ParticleEffect>();
    fire.particleColor = Color::bytes(90, 170, 255);
    fire.particlesPerSecond = 90.0f;
    fire.particleSize = 0.35f;
    fire.particleSpeed = 3.0f;
    fire.particleLifetime = 0.3f;

    SceneObject& needle = SceneKit::object(w, "Needle", &root);
    root.add<rigidSpeed>().needle = &needle;
    return root;
}

// Adds one near-miss trigger as a child of the vehicle, so it travels along with it. The box is as
// tall as the vehicle and centred at half its height, which puts its base on the ground.
void addZone(World& w, SceneObject& vehicle, const std::string& name, float x, const Vec3& half) {
    SceneObject& zone = SceneKit::object(w, name, &vehicle, {x, half.y, 0.0f});
    auto& box = zone.add<BoxCollider>();
    box.setSize({kZoneWidth, 2.0f * half.y, 2.0f * half.z + kZoneExtra});
    box.setTrigger(true);
    zone.add<CloseCall>();
}

SceneObject& buildVehicle(World& w, const Vehicle& v) {
    SceneObject& root = SceneKit::object(w, v.name);
    // The tag tells heavy vehicles from light ones; heavy ones also get an extra component below.
    root.setTag(v.heavy ? "trafficCar1" : "trafficCar");
    SceneKit::mesh(root, v.mesh, SceneKit::plain(v.name, v.colour));
    root.add<RigidBody>().setUseGravity(false);
    auto& box = root.add<BoxCollider>();
    box.setCenter({0.0f, v.half.y, 0.0f});
    box.setSize(v.half * 2.0f);
    root.add<trafficCar>();
    if (v.heavy) {
        root.add<JustOneHeavyVechileOnScene>();
    }
    // Half the vehicle plus half the zone makes the zone start exactly at the vehicle's flank. For
    // a car that is 1.0 + 0.75 = 1.75, so the zone covers 1.0 to 2.5 from the middle.
    const float side = v.half.x + kZoneWidth * 0.5f;
    addZone(w, root, "CloseCallLeft", -side, v.half);
    addZone(w, root, "CloseCallRight", side, v.half);
    return root;
}

}  // namespace

void RacerTemplates::define(World& world) {
    TemplateLibrary& t = world.templates();
    for (int look = 0; look < kBikes; ++look) {
        // The look is captured by value because the loop variable is gone by the time the factory
        // runs.
        t.define(bikeName(look), [look](World& w) { return &buildBike(w, look); });
    }
    for (const Vehicle& v : kVehicles) {
        // Capturing by reference works here because kVehicles has static storage and outlives the
        // factories.
        t.define(v.name, [&v](World& w) { return &buildVehicle(w, v); });
    }
    t.define("CoinSparkle", [](World& w) {
        return &burst(w, "CoinSparkle", Color::bytes(255, 220, 60), 160.0f, 0.18f, 0.4f);
    });
    t.define("CrashBurst", [](World& w) {
        return &burst(w, "CrashBurst", Color::bytes(255, 150, 40), 260.0f, 0.4f, 0.8f);
    });
    t.define("HeavyCrashBurst", [](World& w) {
        return &burst(w, "HeavyCrashBurst", Color::bytes(200, 200, 210), 200.0f, 0.7f, 1.2f);
    });
}

std::vector<TemplateRef> RacerTemplates::bikes() {
    std::vector<TemplateRef> out;
    for (int look = 0; look < kBikes; ++look) {
        out.push_back({bikeName(look)});
    }
    return out;
}

// The list has 3 x 10 + 1 = 31 entries, so the last kind lands on the final index, 30. The size is
// written out by hand and must grow by three for every row added to kVehicles, or the loop would
// write past the end.
std::vector<TemplateRef> RacerTemplates::traffic() {
    // Entry 3k holds kind k - 1; the entries between are never drawn and repeat a car.
    std::vector<TemplateRef> out(31, TemplateRef{kVehicles[0].name});
    for (std::size_t k = 1; k <= kVehicles.size(); ++k) {
        out[3 * k] = {kVehicles[k - 1].name};
    }
    return out;
}

}  // namespace quorvik
