/*
 * Builds a whole racing level in code: materials, race controller, camera, light and sky, sound,
 * two road blocks, HUD and panels. A RacerLook supplies the colours and switches, above all night,
 * which adds glow, reflections and light pools to the same geometry. The GamePlayController is the
 * hub: it is made first, and the later builders store pointers to their objects in it and bind
 * button clicks to its operations. The camera comes before the sky and the HUD, because the
 * backdrop follows it and the world texts hang from it. The code only assembles and wires; the
 * components added here do the work once the race runs.
 */
#include "scenes/RacerLevel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "effects/ScreenSpaceLocalReflection.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "racer/GamePlayController.h"
#include "racer/TiltTuto.h"
#include "racer/hud/BIKECamera.h"
#include "racer/hud/EndScoreDisplayer.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/hud/SoundController.h"
#include "racer/hud/UIControl.h"
#include "racer/hud/tweens.h"
#include "racer/road/CollectedCoinLook.h"
#include "racer/road/RoadGenerator.h"
#include "racer/road/coinControl.h"
#include "racer/road/scrollUv.h"
#include "racer/road/skyFollow.h"
#include "racer/road/uvscro.h"
#include "scenes/AdPlacement.h"
#include "scenes/RacerLook.h"
#include "scenes/RacerTemplates.h"
#include "scenes/SceneKit.h"

namespace quorvik {

namespace {

// --- the designer's values ----------------------------------------------------------------
// Two blocks of 600 units leapfrog by 1200; the rider starts 40 units into the first, and the
// second lies behind it, so the first entry moves it on ahead with no gap.
constexpr float kBlockLength = 600.0f;
// Coins and pickups are placed from the block's near end, so the rider meets them this much
// sooner: the first coin, at 60, is 20 units ahead of the start.
constexpr float kStartInBlock = 40.0f;
// The road is 16 units wide. Kerbs and verges are placed from this value, but the street lights
// (9.2) and buildings (18) use fixed distances and would need moving by hand if the road grew
// wider.
constexpr float kRoadHalfWidth = 8.0f;
// Length of road covered by one repeat of the road texture: 600 / 20 gives 30 repeats in a block.
constexpr float kDashRepeat = 20.0f;
// Coins come in rows of five, one row every 75 units; a magnet and a nitrous bottle per block.
// The first row, the magnet and the bottle lie on the start line's lane, so a new rider meets
// them before any traffic, and the magnet then pulls in the next two rows from the side lanes.
constexpr int kCoinRows = 8;
constexpr int kCoinsPerRow = 5;
// Row 0 covers z 60 to 88, row 1 covers 135 to 163 and row 2 starts at 210. The magnet at 110 and
// the bottle at 180 therefore stand in the gaps between rows; check both when changing the
// spacings.
constexpr float kCoinRowSpacing = 75.0f;
constexpr float kCoinSpacing = 7.0f;
constexpr float kCoinHeight = 1.3f;
constexpr float kMagnetAt = 110.0f;
constexpr float kNitrousAt = 180.0f;
// Lamps stand at 20, 80 and so on up to 560, ten to a block. The next block's first lamp is again
// 60 units on, and because ten is even the sides keep alternating across the join.
constexpr float kStreetLightSpacing = 60.0f;
// Must divide the block length evenly, or the last plot would reach into the next block: 600 / 40
// gives 15 plots on each side.
constexpr float kBuildingLength = 40.0f;
// The nitrous burn: a full bar lasts 25 s; a race starts with the bought charge.
constexpr float kNitrousBurnPerSecond = 4.0f;
// The camera: behind and above the rider, looking a little down the road; it follows only in
// depth, so the road stays centred and readable at speed. Each view stands far enough back for
// the whole bike to stay in the picture at either side limit of the road, and a screen narrower
// than 9:16 widens the view to show as much across, so a tall phone loses nothing at the sides.
const std::vector<Vec3> kCameraOffsets = {
    {0.0f, 10.0f, -22.0f}, {0.0f, 13.0f, -26.0f}, {0.0f, 6.5f, -23.0f}};
// One entry for each offset above, in the same order; add or remove views in both lists together.
const std::vector<Vec3> kCameraAngles = {
    {19.0f, 0.0f, 0.0f}, {25.0f, 0.0f, 0.0f}, {11.0f, 0.0f, 0.0f}};
constexpr float kFieldOfView = 70.0f;
constexpr float kKeepWidthAtAspect = 9.0f / 16.0f;
// The night level's reflections: rays long enough to reach the lit fronts along the road and
// the coins and traffic ahead, a depth test thick enough for rays that long to land, an almost
// mirror-smooth wet road that shows them sharp (no blur), and working pictures at a third of the
// screen so that the level keeps most of its frame rate on modest hardware.
constexpr const char* kReflectionShader = "screen_space_reflection";
constexpr float kReflectionReach = 60.0f;
constexpr float kReflectionThickness = 3.0f;
constexpr float kWetRoadSmoothness = 0.85f;
constexpr float kReflectionResolution = 0.33f;
constexpr std::uint32_t kReflectionBlur = 0;
// Has to stay beyond the skyline, which follows the camera at an offset of 820; a nearer far plane
// would cut it away.
constexpr float kFarClip = 900.0f;
// The HUD's world texts stand over the road, grey in daylight and lit at night: a dark rim,
// this share of a line's height, keeps them readable over all of it.
constexpr float kHudOutlineShare = 0.07f;
const Color kHudOutline = Color(0.0f, 0.0f, 0.05f, 0.85f);
// Panels sit in a holder scaled so that their off-screen places (x = 500 and -470) are off the
// 1080-wide canvas.
constexpr float kPanelScale = 2.5f;
// In the holder's own units, 432 by 768, which the scale brings back to the full 1080 by 1920
// canvas. A page at x = 500 lands at 1250 on the canvas with its left edge at 710, past the canvas
// edge at 540; one at -470 has its right edge at -635.
constexpr Vec2 kPanelSize{1080.0f / kPanelScale, 1920.0f / kPanelScale};

const Color kHud = Color::bytes(255, 255, 255);
const Color kGold = Color::bytes(255, 206, 40);
const Color kDiamond = Color::bytes(90, 220, 255);
const Color kGreen = Color::bytes(40, 200, 110);
const Color kBlue = Color::bytes(60, 130, 255);
const Color kOrange = Color::bytes(255, 150, 30);
const Color kShade{0.02f, 0.03f, 0.08f, 0.82f};

// The lane of each coin row, in turn (0 is the leftmost lane).
constexpr std::array<int, kCoinRows> kCoinLanes = {2, 1, 3, 0, 4, 2, 1, 3};

// Centres the lanes on x = 0. With five lanes the middle is 2, so lane 2 gives 0 and lane 0 gives
// minus two lane widths. Traffic, coins and pickups take their x from here, so they stay in line
// with each other.
float laneX(int lane) {
    const float middle = static_cast<float>(RacerTemplates::kLanes - 1) * 0.5f;
    return (static_cast<float>(lane) - middle) * RacerTemplates::kLaneWidth;
}

// Made once for each level and shared by both road blocks, so a change to one material shows on
// every object that uses it.
struct Materials {
    std::shared_ptr<Material> road;
    std::shared_ptr<Material> verge;
    std::shared_ptr<Material> kerb;
    std::shared_ptr<Material> coin;
    std::shared_ptr<Material> magnet;
    std::shared_ptr<Material> nitrous;
    std::shared_ptr<Material> lamp;
    std::shared_ptr<Material> pool;
    std::shared_ptr<Material> tree;
    // Indexed by the pick in addRoadside: each pair shares a height (0 and 1 the lowest, 4 and 5
    // the tallest) and differs in wall colour.
    std::array<std::shared_ptr<Material>, 6> buildings;
    std::shared_ptr<Material> backdrop;
    std::shared_ptr<Material> sky;
};

// One repeat of the window texture stands for 8 floors, so 16 floors tile it twice. At night the
// same texture, tiled the same way, drives the glow, so the light falls exactly on the windows.
std::shared_ptr<Material> building(const RacerLook& look, const Color& wall, float floors) {
    auto m = look.night ? SceneKit::glow("Building", wall, Color::bytes(255, 196, 110))
                        : SceneKit::plain("Building", wall);
    m->setTexture("_MainTex", "windows");
    m->setTextureScale("_MainTex", {3.0f, floors / 8.0f});
    if (look.night) {
        m->setTexture("_GlowTex", "windows");
        m->setTextureScale("_GlowTex", {3.0f, floors / 8.0f});
    }
    return m;
}

Materials makeMaterials(const RacerLook& look) {
    Materials m;
    m.road = look.night ? SceneKit::glow("Road", look.road, Color::bytes(20, 30, 60))
                        : SceneKit::plain("Road", look.road);
    if (look.night) {
        m.road->setSmoothness(kWetRoadSmoothness);
    }
    m.road->setTexture("_MainTex", "road");
    m.road->setTextureScale("_MainTex", {1.0f, kBlockLength / kDashRepeat});
    if (look.night) {
        m.road->setTexture("_GlowTex", "glow_gradient");
        // The glow is tiled apart from the road markings, 12 repeats against 30, and buildBlock
        // scrolls this texture alone, so the sheen moves while the markings stay still.
        m.road->setTextureScale("_GlowTex", {1.0f, 12.0f});
    }
    m.verge = SceneKit::plain("Verge", look.verge);
    m.kerb = SceneKit::plain("Kerb", Color::bytes(200, 200, 205));
    m.coin = SceneKit::glow("Coin", kGold, Color::bytes(255, 180, 0));
    m.magnet = SceneKit::glow("Magnet", Color::bytes(230, 40, 50), Color::bytes(255, 80, 80));
    m.nitrous = SceneKit::glow("Nitrous", Color::bytes(40, 120, 255), Color::bytes(90, 200, 255));
    m.lamp = SceneKit::glow("StreetLight", Color::bytes(70, 75, 85), Color::bytes(255, 220, 150));
    m.pool =
        SceneKit::glow("LightPool", Color(1.0f, 0.85f, 0.55f, 0.55f), Color::bytes(255, 200, 120));
    m.pool->setTexture("_MainTex", "soft_dot");
    m.tree = SceneKit::plain("Tree", Color::bytes(50, 140, 60));
    for (std::size_t i = 0; i < m.buildings.size(); ++i) {
        const Color wall = i % 2 == 0 ? look.buildingA : look.buildingB;
        // The integer division i / 2 gives 8, 8, 16, 16, 24 and 24 floors when look.floors is 1.
        // addRoadside repeats this formula for the building heights; the two must change together,
        // or the windows stretch.
        m.buildings[i] = building(look, wall, 8.0f * static_cast<float>(1 + i / 2) * look.floors);
    }
    // Just under full alpha, so the sky shows between the towers.
    m.backdrop = SceneKit::plain("Backdrop",
                                 Color(look.backdrop.r, look.backdrop.g, look.backdrop.b, 0.99f));
    m.backdrop->setTexture("_MainTex", "skyline");
    m.backdrop->setTextureScale("_MainTex", {4.0f, 1.0f});
    m.sky = SceneKit::plain("Sky", look.skyTop);
    // The sky has two colours: the base colour for the top and this one for the horizon, which is
    // also the camera's background colour.
    m.sky->setColor("_HorizonColor", look.skyHorizon);
    return m;
}

// --- the road --------------------------------------------------------------------------------

void strip(World& w, const std::string& name, SceneObject& block, float x, float y, float width,
           const std::shared_ptr<Material>& material) {
    SceneObject& o = SceneKit::object(w, name, &block, {x, y, kBlockLength * 0.5f});
    o.transform().setLocalScale({width / 10.0f, 1.0f, kBlockLength / 10.0f});
    SceneKit::mesh(o, "plane", material);
}

void addCoins(World& w, SceneObject& block, const Materials& m,
              std::vector<Handle<SceneObject>>& out) {
    SceneObject& holder = SceneKit::object(w, "Coins", &block);
    // The controller gets the holder of each block's coins, not the single coins, so a coin added
    // elsewhere would not be reached through this list.
    out.push_back(&holder);
    for (int row = 0; row < kCoinRows; ++row) {
        const float x = laneX(kCoinLanes[static_cast<std::size_t>(row)]);
        for (int i = 0; i < kCoinsPerRow; ++i) {
            const float z = 60.0f + kCoinRowSpacing * static_cast<float>(row) +
                            kCoinSpacing * static_cast<float>(i);
            SceneObject& coin = SceneKit::object(w, "Coin", &holder, {x, kCoinHeight, z});
            coin.setTag("coin");
            coin.transform().setLocalScale(Vec3::one() * 1.1f);
            SceneKit::mesh(coin, "coin", m.coin);
            auto& box = coin.add<BoxCollider>();
            box.setSize({1.4f, 1.4f, 1.0f});
            // A trigger reports the touch without stopping the bike.
            box.setTrigger(true);
            coin.add<coinControl>();
            coin.add<CollectedCoinLook>();
        }
    }
}

// Returns the object so that the caller can list it with the controller. Position is relative to
// the block, so pickups travel with it when the block is moved ahead.
SceneObject& pickup(World& w, SceneObject& block, const std::string& name, const std::string& mesh,
                    const std::shared_ptr<Material>& material, const Vec3& at) {
    SceneObject& o = SceneKit::object(w, name, &block, at);
    o.transform().setLocalScale(Vec3::one() * 1.6f);
    SceneKit::mesh(o, mesh, material);
    auto& sphere = o.add<SphereCollider>();
    sphere.setTrigger(true);
    return o;
}

void addStreetLights(World& w, SceneObject& block, const RacerLook& look, const Materials& m) {
    int n = 0;
    for (float z = 20.0f; z < kBlockLength; z += kStreetLightSpacing, ++n) {
        const float side = n % 2 == 0 ? -1.0f : 1.0f;
        // 9.2 puts the pole just outside the kerb, whose outer side is at 8.55. Even lamps stand
        // on the left, odd ones on the right.
        SceneObject& pole = SceneKit::object(w, "StreetLight", &block, {side * 9.2f, 0.0f, z});
        // The arm reaches over the road.
        pole.transform().setLocalEulerAngles({0.0f, side < 0.0f ? 0.0f : 180.0f, 0.0f});
        SceneKit::mesh(pole, "street_light", m.lamp);
        // The loop's own step still runs after continue, so by day the lamps advance and change
        // sides as at night.
        if (!look.night) {
            continue;
        }
        // A pool of light under the lamp, and its long streak on the wet road.
        SceneObject& pool = SceneKit::object(w, "LightPool", &block, {side * 7.3f, 0.03f, z});
        pool.transform().setLocalScale({1.3f, 1.0f, 1.3f});
        SceneKit::mesh(pool, "plane", m.pool);
        // Shifted 9 units back towards the rider. At 2.4 planes long it covers 24 units, from 21
        // before the lamp to 3 beyond it, like a reflection stretched towards the viewer.
        SceneObject& streak =
            SceneKit::object(w, "LightStreak", &block, {side * 7.3f, 0.04f, z - 9.0f});
        streak.transform().setLocalScale({0.3f, 1.0f, 2.4f});
        SceneKit::mesh(streak, "plane", m.pool);
    }
}

// Fills each 40 unit plot on both sides with either one building or three trees, by a fixed
// pattern and without random numbers, so both blocks look alike and every run is the same.
void addRoadside(World& w, SceneObject& block, const RacerLook& look, const Materials& m) {
    int n = 0;
    for (float z = 0.0f; z < kBlockLength; z += kBuildingLength, ++n) {
        for (float side : {-1.0f, 1.0f}) {
            // n * 7 leaves the same remainder by 6 as n, so the left side runs through 0 to 5 in
            // turn and the right side is three picks ahead. In plot 1 the left gets pick 1 and the
            // right pick 4: 8 floors face 24 when look.floors is 1.
            const int pick = (n * 7 + (side < 0.0f ? 0 : 3)) % 6;
            // In the mixed look picks 0 and 3 become trees. Opposite sides differ by exactly 3, so
            // trees come on both sides together, in every third plot.
            const bool tree = look.roadside == RacerLook::Roadside::Trees ||
                              (look.roadside == RacerLook::Roadside::Mixed && pick % 3 == 0);
            if (tree) {
                // Gaps of 14, 12 and then 14 to the next plot's first tree, so neighbouring tree
                // plots form one even row.
                for (float dz : {0.0f, 14.0f, 26.0f}) {
                    SceneObject& t =
                        SceneKit::object(w, "Tree", &block,
                                         {side * (14.0f + static_cast<float>(pick)), 0.0f, z + dz});
                    t.transform().setLocalScale(Vec3::one() *
                                                (2.2f + 0.3f * static_cast<float>(pick % 3)));
                    SceneKit::mesh(t, "tree", m.tree);
                }
                continue;
            }
            // Same formula as in makeMaterials, so that the pick's window tiling fits this height.
            // Pick 2 with look.floors 1 gives 16 floors, 51.2 units high.
            const float floors = 8.0f * static_cast<float>(1 + pick / 2) * look.floors;
            const float height = floors * 3.2f;
            // The box is centred on its position, so half the height lifts its foot to the ground.
            // It is 14 wide around x = 18, from 11 to 25, clear of the lamps at 9.2.
            SceneObject& b = SceneKit::object(
                w, "Building", &block, {side * 18.0f, height * 0.5f, z + kBuildingLength * 0.5f});
            // Four units shorter than the plot, which leaves an alley between neighbours.
            b.transform().setLocalScale({14.0f, height, kBuildingLength - 4.0f});
            SceneKit::mesh(b, "box", m.buildings[static_cast<std::size_t>(pick)]);
        }
    }
}

// Builds one complete block at z and registers its coins, pickups and itself with the race. It is
// called once for each block, so it must append to the controller's lists and never assign them.
// The partner block is not known yet; buildRoad links the two afterwards.
SceneObject& buildBlock(World& w, const std::string& name, float z, const RacerLook& look,
                        const Materials& m, GamePlayController& race) {
    SceneObject& block = SceneKit::object(w, name, nullptr, {0.0f, 0.0f, z});
    auto& trigger = block.add<BoxCollider>();
    // The trigger covers the block's full length, from the ground to 6 units up, and is 2 units
    // wider than the road on each side, so a rider at the road's edge is still inside.
    trigger.setCenter({0.0f, 3.0f, kBlockLength * 0.5f});
    trigger.setSize({2.0f * kRoadHalfWidth + 4.0f, 6.0f, kBlockLength});
    trigger.setTrigger(true);
    // Twice the block length, because a block that moves ahead has to pass its own length and its
    // partner's.
    block.add<RoadGenerator>().BlockDistance = 2.0f * kBlockLength;

    strip(w, "Road", block, 0.0f, 0.0f, 2.0f * kRoadHalfWidth, m.road);
    // Verges start at the road's edge, 8, and reach out to 68. They lie 0.05 lower than the road,
    // so the two never share a height.
    strip(w, "VergeLeft", block, -kRoadHalfWidth - 30.0f, -0.05f, 60.0f, m.verge);
    strip(w, "VergeRight", block, kRoadHalfWidth + 30.0f, -0.05f, 60.0f, m.verge);
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& kerb = SceneKit::object(
            w, "Kerb", &block, {side * (kRoadHalfWidth + 0.3f), 0.2f, kBlockLength * 0.5f});
        kerb.transform().setLocalScale({0.5f, 0.4f, kBlockLength});
        SceneKit::mesh(kerb, "box", m.kerb);
    }
    if (look.night) {
        // The wet road's sheen drifts slowly under the lights.
        auto& sheen = block.findChild("Road")->add<uvscro>();
        sheen.uvAnimationRate = {0.0f, 0.05f};
        sheen.textureName = "_GlowTex";
    }
    addCoins(w, block, m, race.coinsParent);
    race.powerPickups.push_back(
        &pickup(w, block, "Magnet", "magnet", m.magnet, {laneX(2), 1.5f, kMagnetAt}));
    race.powerPickups.push_back(
        &pickup(w, block, "InstantNitrous", "nitrous", m.nitrous, {laneX(2), 1.5f, kNitrousAt}));
    if (look.streetLights) {
        addStreetLights(w, block, look, m);
    }
    addRoadside(w, block, look, m);
    race.roadBlocks.push_back(&block);
    return block;
}

// Places the start 40 units into "road", which then runs from 40 behind the start to 560 ahead.
// "road0" covers the 600 units behind that; moved on by 1200 it begins exactly where "road" ends.
void buildRoad(World& w, const RacerLook& look, const Materials& m, GamePlayController& race) {
    const float first = RacerTemplates::kStartZ - kStartInBlock;
    SceneObject& a = buildBlock(w, "road", first, look, m, race);
    SceneObject& b = buildBlock(w, "road0", first - kBlockLength, look, m, race);
    // The links go both ways and need both blocks to exist, so they are set last.
    a.get<RoadGenerator>()->otherRoadBlock = &b;
    b.get<RoadGenerator>()->otherRoadBlock = &a;
}

// --- camera, light, sound --------------------------------------------------------------------

SceneObject& buildCamera(World& w, const RacerLook& look, GamePlayController& race) {
    // Starts where the first view would put it for a rider on the start line, so the opening frame
    // needs no jump.
    SceneObject& camera = SceneKit::object(
        w, "Main Camera", nullptr, kCameraOffsets[0] + Vec3{0.0f, 0.0f, RacerTemplates::kStartZ});
    auto& c = camera.add<Camera>();
    c.isMain = true;
    c.fieldOfView = kFieldOfView;
    c.keepWidthAtAspect = kKeepWidthAtAspect;
    c.farClip = kFarClip;
    c.backgroundColor = look.skyHorizon;
    // The road under the camera stays solid.
    c.fadeNearObjects = false;
    // The component is added only at night; by day the level has no reflection pass at all.
    if (look.night) {
        // The wet road mirrors the traffic's lights and the lit windows.
        auto& reflections = camera.add<ScreenSpaceLocalReflection>();
        reflections.shader.name = kReflectionShader;
        reflections.quality = ScreenSpaceLocalReflection::Quality::Middle;
        reflections.raytraceMaxLength = kReflectionReach;
        reflections.raytraceMaxThickness = kReflectionThickness;
        reflections.resolution = kReflectionResolution;
        reflections.blurNum = kReflectionBlur;
    }
    auto& follow = camera.add<BIKECamera>();
    follow.thisTransform = &camera;
    follow.OffectTypes = kCameraOffsets;
    follow.camRotations = kCameraAngles;
    // The controller reaches the camera through this follow script.
    race.bikeScript = &follow;
    return camera;
}

void buildLightAndSky(World& w, const RacerLook& look, const Materials& m, SceneObject& camera) {
    SceneObject& sun = SceneKit::object(w, "Sun");
    sun.transform().setEulerAngles(look.sunAngles);
    auto& light = sun.add<Light>();
    light.color = look.sun;
    light.intensity = look.sunIntensity;
    // The world may run without render settings; fog, ambient light and sky are then left out and
    // the sun still works.
    if (auto* settings = w.runtime().service<RenderSettings>()) {
        settings->fogEnabled = true;
        settings->fogColor = look.fog;
        settings->fogDensity = look.fogDensity;
        settings->ambientColor = look.ambient;
        settings->skybox = m.sky;
    }
    // Anything added below this return appears only in looks with a skyline.
    if (!look.skyline) {
        return;
    }
    // The skyline far ahead keeps its distance from the rider.
    SceneObject& backdrop = SceneKit::object(w, "Backdrop", nullptr, {0.0f, 60.0f, 0.0f});
    // 160 high around y = 60, so the picture reaches 20 below the ground and no gap shows under
    // the towers.
    backdrop.transform().setLocalScale({1400.0f, 160.0f, 1.0f});
    backdrop.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    SceneKit::mesh(backdrop, "quad", m.backdrop);
    // Its target is the camera, so buildCamera has to run first.
    auto& follow = backdrop.add<skyFollow>();
    follow.targetTrans = &camera;
    follow.offset = {0.0f, 60.0f, 820.0f};
    auto& drift = backdrop.add<scrollUv>();
    drift.uvAnimationRate = {0.002f, 0.0f};
}

// Makes a single sound object with its sources as children and hands them to SoundController: two
// general sources, a looping boost and the looping street noise.
void buildSound(World& w) {
    SceneObject& o = SceneKit::object(w, "SoundController");
    o.add<AudioSource>();
    auto& sounds = o.add<SoundController>();
    sounds.clickSound = AudioClip::make("click", 0.1f);
    sounds.BIKECrashSound = AudioClip::make("crash", 0.8f);
    sounds.coinHitSound = AudioClip::make("coin", 0.2f);
    sounds.pickUpSound = AudioClip::make("pickup", 0.4f);
    for (int i = 0; i < 2; ++i) {
        sounds.audioSources.push_back(
            &SceneKit::object(w, "Source" + std::to_string(i), &o).add<AudioSource>());
    }
    auto& boost = SceneKit::object(w, "Boost", &o).add<AudioSource>();
    boost.clip = AudioClip::make("boost", 2.0f);
    boost.loop = true;
    boost.playOnEnable = true;
    // Built switched off, with playOnEnable set, so the boost sound stays silent until the source
    // is enabled and starts by that alone.
    boost.setEnabled(false);
    sounds.boostAudioControl = &boost;
    SceneObject& background = SceneKit::object(w, "BgSounds", &o);
    auto& street = background.add<AudioSource>();
    street.clip = AudioClip::make("street", 8.0f);
    street.loop = true;
    street.playOnEnable = true;
    // The controller gets the street sound's object here, where the boost gave it the source
    // itself.
    sounds.BgSoundsObj = &background;
}

// --- the HUD -------------------------------------------------------------------------------

Text3D& worldText(World& w, const std::string& name, SceneObject& camera, const Vec3& at,
                  const std::string& text, float lineHeight, const Color& colour,
                  TextAlignment alignment = TextAlignment::Centre) {
    SceneObject& o = SceneKit::object(w, name, &camera, at);
    auto& t = o.add<Text3D>(text);
    t.lineHeight = lineHeight;
    t.alignment = alignment;
    t.setColor(colour);
    t.outlineWidth = lineHeight * kHudOutlineShare;
    t.outlineColor = kHudOutline;
    return t;
}

// Hangs the counters from the camera, so they keep their place on the screen while it moves. Three
// units ahead, a vertical view of 70 degrees reaches about 2.1 up and down and, at 9:16, about
// 1.18 to each side; positions have to stay inside that with room for the text.
void buildWorldHud(World& w, SceneObject& camera, GamePlayController& race, UIControl& hud,
                   NitrousIndicator& meter) {
    // Counters a little in front of the camera, in its view's corners.
    race.coinsText = &worldText(w, "CoinsText", camera, {-0.9f, 1.46f, 3.0f}, "000", 0.15f, kGold,
                                TextAlignment::Left);
    race.distanceText = &worldText(w, "DistanceText", camera, {0.95f, -1.5f, 3.0f}, "0 m", 0.12f,
                                   kHud, TextAlignment::Right);
    // Sits 50 units behind the camera, so it is out of view where it stands.
    race.gameOverTxt = &worldText(w, "GameOverText", camera, {0.0f, 0.0f, -50.0f}, "", 0.1f, kHud);
    meter.countDown = &worldText(w, "NitrousCount", camera, {-0.7f, -1.5f, 3.0f}, "000", 0.14f,
                                 Color::bytes(110, 190, 255), TextAlignment::Left);
    meter.tittleText = &worldText(w, "NitrousTitle", camera, {-0.7f, -1.34f, 3.0f}, "NITRO", 0.08f,
                                  Color::bytes(110, 190, 255), TextAlignment::Left);
    // The message and its caption share one holder, so the slide moves them as one and the HUD
    // needs to switch only this object.
    SceneObject& message = SceneKit::object(w, "CoinMessage", &camera, {0.0f, 0.55f, 3.0f});
    hud.coinMessageText = &worldText(w, "Text", message, {}, "+ 10", 0.22f, kGold);
    worldText(w, "Caption", message, {0.0f, -0.2f, 0.0f}, "NEAR MISS", 0.09f, kHud);
    auto& slide = message.add<tweens>();
    slide.buttonTween = tweens::Tweenbuttons::bringToTop;
    slide.canDisableOnComplete = true;
    // Hidden once its children and tween are in place; it stays so until something activates it.
    message.setActive(false);
    hud.messageParent = &message;
}

// A plain square of 50 turned by 45 degrees, which makes it about 71 across from corner to corner.
void diamondIcon(World& w, SceneObject& parent, const Vec2& at) {
    SceneObject& icon =
        SceneKit::picture(w, "DiamondIcon", parent, at, {50.0f, 50.0f}, "", kDiamond).object();
    icon.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
}

// Positions are measured from the middle of a 1080 by 1920 canvas, so y runs from -960 to 960.
// Every element the controller or the HUD changes later is stored in one of them here; the rest is
// fixed decoration.
void buildHud(World& w, SceneObject& canvas, GamePlayController& race, UIControl& hud) {
    // The top strip stays clear for the banners the ad keeper puts there.
    SceneObject& top = SceneKit::panel(w, "HUD", canvas, {}, {1080.0f, 1920.0f});
    // The bar covers y 635 to 785, which leaves 175 units above it for the banners.
    SceneKit::picture(w, "TopBar", top, {0.0f, 710.0f}, {1080.0f, 150.0f}, "",
                      Color(0.0f, 0.0f, 0.0f, 0.35f));
    auto& distance = SceneKit::label(w, "Distance", top, {0.0f, 700.0f}, "0", 92.0f, kHud);
    race.distext = &distance;
    SceneKit::label(w, "DistanceUnit", top, {0.0f, 635.0f}, "METRES", 30.0f,
                    Color(1.0f, 1.0f, 1.0f, 0.7f));
    diamondIcon(w, top, {330.0f, 700.0f});
    auto& diamonds = SceneKit::label(w, "Diamonds", top, {450.0f, 700.0f}, "0", 60.0f, kDiamond);
    // 180 wide around x = 450, so the label ends exactly at the canvas edge, 540, and starts at
    // 360 beside the icon.
    diamonds.object().get<UiRect>()->size = {180.0f, 84.0f};
    race.daimondstext = &diamonds;
    SceneKit::picture(w, "CoinIcon", top, {-480.0f, 700.0f}, {64.0f, 64.0f}, "soft_dot", kGold);
    // The holder the HUD hides when the race ends. It draws nothing: no operation pauses a
    // race, and an icon that does nothing when tapped reads as broken.
    hud.pauseMenu = &SceneKit::object(w, "Pause", &top, {470.0f, 570.0f, 0.0f});
    SceneKit::label(w, "SteerHint", top, {0.0f, -880.0f}, "<  TILT TO STEER  >", 34.0f,
                    Color(1.0f, 1.0f, 1.0f, 0.55f));
    // The screen's nitrous flames: a blue glow at the edges while nitrous burns.
    auto& flames = SceneKit::picture(w, "NitrousParticle", canvas, {}, {1080.0f, 1920.0f}, "",
                                     Color(0.3f, 0.6f, 1.0f, 0.12f));
    // Covers the full screen, so it has to start hidden or the whole picture would be tinted from
    // the first frame.
    flames.object().setActive(false);
    hud.NitrousParticle = &flames.object();
    // The tilt tutorial: switched on by the HUD, it starts the race and hides at once.
    SceneObject& tutorial =
        SceneKit::panel(w, "TiltTutorial", canvas, {0.0f, -300.0f}, {800.0f, 300.0f});
    auto& picture = SceneKit::picture(w, "TiltPicture", tutorial, {}, {600.0f, 200.0f}, "button",
                                      Color(1.0f, 1.0f, 1.0f, 0.6f));
    auto& tilt = tutorial.add<TiltTuto>();
    tilt.description = &picture.object();
    tilt.controller = &race;
    // Must start inactive: activating it is what sets the race going, and that is left to the HUD.
    tutorial.setActive(false);
    hud.TutorialParent = &tutorial;
}

// Makes a button of the common size and binds it to an operation given as text. The text has to
// match the target's operation letter for letter, odd spellings such as "RewardVedio" included.
// Callers that need another size change the UiRect of the returned button.
Button& panelButton(World& w, SceneObject& panel, const std::string& name, const Vec2& at,
                    const std::string& caption, const Color& colour, Behaviour& target,
                    const std::string& operation, Value argument = {}) {
    Button& b = SceneKit::button(w, name, panel, at, {260.0f, 64.0f}, caption, colour);
    b.bindClick(target, operation, std::move(argument));
    return b;
}

// Makes the common frame of a panel: full size, shaded, with a title. Only x and y of the position
// are used. The page stays active; what hides it is its place beside the canvas.
SceneObject& page(World& w, SceneObject& holder, const std::string& name, const Vec3& at,
                  const std::string& title) {
    SceneObject& p = SceneKit::panel(w, name, holder, {at.x, at.y}, kPanelSize);
    SceneKit::picture(w, "Shade", p, {}, kPanelSize, "", kShade, true);
    SceneKit::label(w, "Title", p, {0.0f, 250.0f}, title, 46.0f, kHud)
        .object()
        .get<UiRect>()
        ->size = {400.0f, 64.0f};
    return p;
}

void buildContinuePage(World& w, SceneObject& holder, GamePlayController& race) {
    SceneObject& p = page(w, holder, "ContinuePage", {500.0f, 0.0f, 0.0f}, "CONTINUE?");
    race.timetext = &SceneKit::label(w, "Countdown", p, {0.0f, 140.0f}, "5", 110.0f, kGold);
    // Kept by the controller as an object of its own, so this button can be shown or hidden apart
    // from the rest of the page.
    race.uselifec = &panelButton(w, p, "UseLife", {0.0f, 10.0f}, "USE A LIFE", kGreen, race,
                                 "UselifetoContinue")
                         .object();
    panelButton(w, p, "WatchVideo", {0.0f, -75.0f}, "WATCH VIDEO", kBlue, race, "RewardVedio");
    panelButton(w, p, "NoThanks", {0.0f, -170.0f}, "NO THANKS", Color(1.0f, 1.0f, 1.0f, 0.25f),
                race, "Nothanks");
    race.continuePage = &p;
}

void buildEndMenu(World& w, SceneObject& holder, GamePlayController& race, const RacerLook& look) {
    SceneObject& p = page(w, holder, "GameEndMenu", {-470.0f, 0.0f, 0.0f}, "GAME OVER");
    SceneKit::label(w, "DistanceCaption", p, {0.0f, 175.0f}, "DISTANCE", 24.0f,
                    Color(1.0f, 1.0f, 1.0f, 0.7f));
    auto& score = p.add<EndScoreDisplayer>();
    // The two figures belong to the EndScoreDisplayer on this page, not to the race controller;
    // the captions around them never change.
    score.distext = &SceneKit::label(w, "EndDistance", p, {0.0f, 125.0f}, "0", 64.0f, kHud);
    SceneKit::label(w, "BestCaption", p, {0.0f, 70.0f}, "BEST", 24.0f,
                    Color(1.0f, 1.0f, 1.0f, 0.7f));
    score.bestdis = &SceneKit::label(w, "BestDistance", p, {0.0f, 35.0f}, "0", 40.0f, kGold);
    // The look names the operation, so each level can restart in its own way without a change
    // here.
    panelButton(w, p, "Retry", {0.0f, -60.0f}, "RETRY", kGreen, race, look.retryOperation);
    // Home and Rate are narrowed to 130 and set at -70 and 70, which leaves 10 between them; as a
    // pair they are about as wide as the Retry button above.
    panelButton(w, p, "Home", {-70.0f, -150.0f}, "HOME", kBlue, race, "Home")
        .object()
        .get<UiRect>()
        ->size = {130.0f, 64.0f};
    panelButton(w, p, "Rate", {70.0f, -150.0f}, "RATE", kOrange, race, "Rate")
        .object()
        .get<UiRect>()
        ->size = {130.0f, 64.0f};
    race.gameEndMenu = &p;
}

void buildRatePage(World& w, SceneObject& holder, GamePlayController& race) {
    SceneObject& p = page(w, holder, "RatePopUp", {500.0f, 0.0f, 0.0f}, "RATE US");
    SceneKit::label(w, "Ask", p, {0.0f, 190.0f}, "How do you like the race?", 24.0f, kHud);
    race.starts.push_back({});  // entry 0 is never lit
    for (int i = 1; i <= 5; ++i) {
        // Five stars, 70 apart and centred: -140, -70, 0, 70 and 140. At 60 wide they leave gaps
        // of 10.
        const Vec2 at{-140.0f + 70.0f * static_cast<float>(i - 1), 90.0f};
        Image& empty = SceneKit::picture(w, "Star" + std::to_string(i), p, at, {60.0f, 60.0f},
                                         "star_empty", kGold, true);
        // The star's number goes along with the click and is also its index in race.starts; the
        // empty entry pushed first keeps the two equal.
        empty.object().add<Button>().bindClick(race, "RateGame", i);
        // The filled star is a child of the empty one and lies exactly over it, so lighting star i
        // only means activating starts[i].
        Image& lit =
            SceneKit::picture(w, "Lit", empty.object(), {}, {60.0f, 60.0f}, "star_filled", kGold);
        lit.object().setActive(false);
        race.starts.push_back(&lit.object());
    }
    panelButton(w, p, "Submit", {0.0f, -40.0f}, "SUBMIT", kGreen, race, "Submit");
    panelButton(w, p, "Close", {0.0f, -130.0f}, "CLOSE", Color(1.0f, 1.0f, 1.0f, 0.25f), race,
                "Rateclose");
    race.ratepop = &p;
}

// Unlike the other panels this one sits in the middle of the screen, so it has to be hidden by
// being inactive and not by its position.
void buildOwnAd(World& w, SceneObject& holder, GamePlayController& race) {
    SceneObject& ad = SceneKit::panel(w, "OwnFull", holder, {}, kPanelSize);
    SceneKit::picture(w, "Picture", ad, {}, kPanelSize, "house_ad_0", Color::white(), true);
    panelButton(w, ad, "Close", {150.0f, 260.0f}, "X", Color(0.0f, 0.0f, 0.0f, 0.5f), race,
                "Adclose")
        .object()
        .get<UiRect>()
        ->size = {60.0f, 60.0f};
    ad.setActive(false);
    race.ownfull = &ad;
}

// Builds the canvas and everything on it. The HUD and the meter are made first, because buildHud
// and buildWorldHud fill in their fields; the panels then share one scaled holder, so their sizes
// and positions are all in its smaller units.
void buildUi(World& w, SceneObject& camera, GamePlayController& race, const RacerLook& look) {
    SceneObject& canvas = SceneKit::object(w, "Canvas");
    canvas.add<Canvas>();
    canvas.add<UiRect>(Vec2{1080.0f, 1920.0f});
    // First, so that the tutorial it switches on finds the meter and the race ready.
    auto& meter = canvas.add<NitrousIndicator>();
    meter.nitrousDecrementSpeed = kNitrousBurnPerSecond;
    // Burns from the start whenever the race starts with a bought charge.
    meter.isNitrousOn = true;
    auto& hud = SceneKit::object(w, "UIControl", &canvas).add<UIControl>();
    buildHud(w, canvas, race, hud);
    buildWorldHud(w, camera, race, hud, meter);
    SceneObject& holder = SceneKit::object(w, "Panels", &canvas);
    holder.add<UiRect>(kPanelSize);
    holder.transform().setLocalScale(Vec3::one() * kPanelScale);
    buildContinuePage(w, holder, race);
    buildEndMenu(w, holder, race, look);
    buildRatePage(w, holder, race);
    buildOwnAd(w, holder, race);
}

}  // namespace

// References to the race, the camera and the blocks stay in use while more objects are added, so
// this relies on the world never moving objects or components once they are made.
void RacerLevel::build(World& w, const RacerLook& look) {
    const Materials m = makeMaterials(look);
    auto& race = SceneKit::object(w, "GamePlayController").add<GamePlayController>();
    race.playerBIKEs = RacerTemplates::bikes();
    race.trafficCars = RacerTemplates::traffic();
    // One x for each lane, from left to right, in the order of the lane numbers used for the
    // coins.
    for (int lane = 0; lane < RacerTemplates::kLanes; ++lane) {
        race.trafficPositions.push_back(laneX(lane));
    }
    // The spare last entry: the lane draw never picks the last one.
    race.trafficPositions.push_back(laneX(RacerTemplates::kLanes - 1));
    SceneObject& camera = buildCamera(w, look, race);
    buildLightAndSky(w, look, m, camera);
    buildSound(w);
    buildRoad(w, look, m, race);
    buildUi(w, camera, race, look);
    AdPlacement::racerLevel(w);
}

}  // namespace quorvik
