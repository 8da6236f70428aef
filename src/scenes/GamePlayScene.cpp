/*
 * Assembles the playable scene: a ball that swings around the axis of a vertical tube, the stack
 * of ringed sets it falls through, and the interface on top. The ball is the hub. The camera, the
 * tube, the drag sheet and the recycling trigger each carry a CameraController that points at it,
 * so they sink with it while the sets stay put until the trigger reaches them. GameManager
 * receives pointers to what it shows or switches during the run. The ball must be built before its
 * followers, and the tap overlay after the rest of the interface.
 */
#include "scenes/GamePlayScene.h"

#include <array>
#include <string>

#include "drop/run/CameraController.h"
#include "drop/run/GameManager.h"
#include "drop/run/GamePlayUi.h"
#include "drop/run/LeafsHandler.h"
#include "drop/run/MouseDrag.h"
#include "drop/run/PlayerController.h"
#include "drop/run/Power.h"
#include "drop/run/PullPlatforms.h"
#include "drop/run/RotateBall.h"
#include "drop/run/RotateSet.h"
#include "drop/run/SetPositionCoins.h"
#include "drop/run/WheelHandler.h"
#include "drop/run/camcolor.h"
#include "drop/run/lightcolor.h"
#include "effects/ScreenSpaceLocalReflection.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCatalog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "scenes/AdPlacement.h"
#include "scenes/DropTemplates.h"
#include "scenes/GamePlayRunEnd.h"
#include "scenes/SceneKit.h"

namespace quorvik {

namespace {

// --- the designer's values ----------------------------------------------------------------
// Fall speed added every frame: from 9 after the tap to the cap of 50 in about a minute at 60
// frames per second, so a new player passes the first rings and speed makes it hard.
constexpr float kFallGravety = 0.012f;
// Rings between two power-pickup draws.
constexpr int kActivePower = 8;
// Degrees of turn per unit of "Mouse X": a drag across half the screen turns about a third of
// a circle.
constexpr float kRotateSpeed = 120.0f;
// Seconds between two tube colours (1 or more shows each colour fully).
constexpr float kColourPeriod = 4.0f;
// The stack: 10 sets of 2 rings, 10 units apart, 200 units tall in all, so that a set dropped
// by exactly 200 lands right under the lowest one.
constexpr int kSets = 10;
constexpr int kRingsPerSet = 2;
constexpr float kRingSpacing = 10.0f;
// Set i starts at -8 - 20 * i, so set 0 is at -8 and set 9 at -188. Set 0 dropped by 200 lands at
// -208, one set height under the last.
constexpr float kFirstRingY = -8.0f;
// Tied to the 30 degree step in buildRing: 12 * 30 = 360 closes the circle, so the two have to
// change together.
constexpr int kSegmentsPerRing = 12;
// Radius at which the characters, bananas and the power pickup sit (rings span 2 to 4).
constexpr float kOrbitRadius = 3.0f;
// At orbit radius 3 the ball reaches from 2.55 to 3.45, which keeps it within the rings' span of 2
// to 4.
constexpr float kBallRadius = 0.45f;
// Leaves 0.3 between the tube and the outer edge of the rings at 4.
constexpr float kTubeRadius = 4.3f;
constexpr float kTubeLength = 300.0f;
constexpr float kTubeSmoothness = 0.35f;
constexpr float kSegmentSmoothness = 0.5f;
constexpr float kReflectionResolution = 0.33f;
// The rings lie ten units apart: rays reach the next one, and rings are thick enough to hit.
constexpr float kReflectionReach = 12.0f;
constexpr float kReflectionThickness = 1.0f;
// Serves both as the camera's start position and as its follow offset, which agree because the
// ball starts at the origin.
constexpr Vec3 kCameraOffset{0.0f, 11.0f, 0.0f};
constexpr float kCameraFieldOfView = 70.0f;
// The recycling trigger: a set that reaches it is well above the ball.
constexpr float kPullerHeight = 25.0f;
// Sets with banana holders, and the set that carries the power pickup.
constexpr std::array<bool, kSets> kSetHasBananas = {false, true, false, true, true,
                                                    false, true, false, true, false};
// Must be from 0 to kSets - 1; with another value buildStack would build no pickup and leave
// manager.powerObj unassigned.
constexpr int kPowerSet = 4;

constexpr Color kStartColor{0.05f, 0.05f, 0.12f};
// Entry 0 here and in kSegmentColours is also the glow that the tube and segment materials start
// with.
const std::array<Color, 5> kTubeColours = {Color::bytes(0, 214, 255), Color::bytes(255, 64, 160),
                                           Color::bytes(120, 255, 90), Color::bytes(255, 170, 0),
                                           Color::bytes(160, 90, 255)};
const std::array<Color, 5> kSegmentColours = {
    Color::bytes(255, 90, 40), Color::bytes(40, 220, 200), Color::bytes(230, 60, 255),
    Color::bytes(40, 120, 255), Color::bytes(255, 230, 60)};
// buildBall indexes this by character number without a check, so it needs at least
// MeshCatalog::kCharacters entries.
const std::array<Color, 6> kCharacterColours = {
    Color::bytes(255, 255, 255), Color::bytes(255, 80, 80),   Color::bytes(80, 200, 255),
    Color::bytes(255, 210, 60),  Color::bytes(140, 255, 120), Color::bytes(200, 120, 255)};
// Entry 0 is both the camera's first background and the fog colour, so that far rings fade into
// the background instead of standing out against it.
const std::array<Color, 4> kBackgrounds = {Color::bytes(8, 10, 30), Color::bytes(20, 6, 30),
                                           Color::bytes(4, 24, 28), Color::bytes(0, 0, 0)};
const Color kHudColour = Color::bytes(255, 255, 255);
const Color kBananaColour = Color::bytes(255, 214, 40);

// Shared pointers, because components keep using these materials after build() has returned and
// this struct is gone.
struct Materials {
    std::shared_ptr<Material> tube;
    std::shared_ptr<Material> segment;
    std::shared_ptr<Material> edge;
    std::shared_ptr<Material> banana;
    std::shared_ptr<Material> pickup;
    std::shared_ptr<Material> skybox;
};

Materials makeMaterials() {
    Materials m;
    m.tube = SceneKit::glow("Tube", Color::bytes(30, 40, 90), kTubeColours[0]);
    m.tube->setTexture("_MainTex", "stripes");
    m.tube->setTexture("_GlowTex", "glow_gradient");
    // Repeats twice as often in the second direction as the glow texture below, 40 against 20, so
    // two stripe repeats fall on each glow repeat.
    m.tube->setTextureScale("_MainTex", {4.0f, 40.0f});
    m.tube->setTextureScale("_GlowTex", {1.0f, 20.0f});
    m.segment = SceneKit::glow("Segment", Color::bytes(40, 44, 70), kSegmentColours[0]);
    m.segment->setTexture("_MainTex", "segment");
    m.edge =
        SceneKit::glow("SegmentEdge", Color::bytes(255, 255, 255), Color::bytes(255, 255, 255));
    m.banana = SceneKit::glow("Banana", kBananaColour, kBananaColour);
    m.pickup = SceneKit::glow("Pickup", Color::bytes(80, 255, 255), Color::bytes(80, 255, 255));
    m.skybox = SceneKit::plain("Skybox", Color::bytes(10, 12, 40));
    m.skybox->setColor("_HorizonColor", Color::bytes(40, 20, 80));
    return m;
}

template <std::size_t N>
std::vector<Color> colours(const std::array<Color, N>& values) {
    // Copies the array whatever its length, so a colour added to a table reaches the components
    // without a change at the calls.
    return {values.begin(), values.end()};
}

// --- the world ------------------------------------------------------------------------------

SceneObject& buildBall(World& w, GameManager& manager, const Materials& m) {
    // The root sits on the tube's axis and the models hang 3 units out along z. Turning the root
    // therefore carries the ball around the ring, and lowering it makes the ball fall.
    SceneObject& root = SceneKit::object(w, "Player");
    auto& body = root.add<RigidBody>();
    // Kinematic and without gravity: code alone moves the body, so the physics engine adds no fall
    // of its own to the speed that PlayerController keeps.
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& ball = root.add<PlayerController>();
    ball.fallGravety = kFallGravety;
    ball.AnimBananaScore = {DropTemplates::kBananaPopup};
    ball.obsticleMaterial = m.segment;
    ball.startColor = kStartColor;
    ball.endColor = colours(kTubeColours);
    ball.opsiteColor = colours(kSegmentColours);
    ball.timee = kColourPeriod;
    for (int i = 0; i < MeshCatalog::kCharacters; ++i) {
        SceneObject& model =
            SceneKit::object(w, "Character" + std::to_string(i), &root, {0.0f, 0.0f, kOrbitRadius});
        model.transform().setLocalEulerAngles({0.0f, -180.0f, 0.0f});
        // Scales the model to the ball's diameter, 2 * 0.45 = 0.9.
        model.transform().setLocalScale(Vec3::one() * (2.0f * kBallRadius));
        SceneKit::mesh(model, MeshCatalog::character(i),
                       SceneKit::glow("Character", kCharacterColours[i], kCharacterColours[i]));
        // The collider is in the model's units (scaled to the ball's size).
        model.add<SphereCollider>().setTrigger(true);
        model.add<Animator>();
        model.add<RotateBall>();
        // All characters share one spot, so each starts inactive and only the chosen one should be
        // switched on; two at once would overlap and both touch the triggers.
        model.setActive(false);
    }
    // Both effects sit at the ball's own distance on the root, so they swing and fall with it.
    // They stay inactive until they are needed.
    auto particles = [&](const std::string& name, const Color& colour) -> SceneObject& {
        SceneObject& o = SceneKit::object(w, name, &root, {0.0f, 0.0f, kOrbitRadius});
        auto& effect = o.add<ParticleEffect>();
        effect.particleColor = colour;
        effect.particlesPerSecond = 120.0f;
        effect.particleSpeed = 4.0f;
        o.setActive(false);
        return o;
    };
    manager.crackParticles = &particles("CrackParticles", Color::bytes(255, 120, 40));
    manager.powerEffect = &particles("PowerEffect", Color::bytes(80, 255, 255));
    manager.player = &root;
    return root;
}

// The glossy tube and ring tops mirror the ball and the rings, at the cheapest quality and a
// third of the screen's size: the play scene keeps its frame rate.
void addReflections(SceneObject& camera, const Materials& m) {
    // The const reference protects only the pointers. The smoothness is set on the shared
    // materials themselves, so it reaches whatever else holds the same tube or segment material.
    m.tube->setSmoothness(kTubeSmoothness);
    m.segment->setSmoothness(kSegmentSmoothness);
    auto& reflection = camera.add<ScreenSpaceLocalReflection>();
    reflection.shader.name = "screen_space_reflection";
    reflection.quality = ScreenSpaceLocalReflection::Quality::Low;
    reflection.resolution = kReflectionResolution;
    reflection.raytraceMaxLength = kReflectionReach;
    reflection.raytraceMaxThickness = kReflectionThickness;
}

void buildCameraAndLight(World& w, SceneObject& ball, const Materials& m) {
    // It has no parent, since a child of the ball's root would inherit every turn of the drag. It
    // is tied to the ball through CameraController instead.
    SceneObject& camera = SceneKit::object(w, "Main Camera", nullptr, kCameraOffset);
    // Straight down the tube.
    camera.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    auto& c = camera.add<Camera>();
    c.isMain = true;
    c.fieldOfView = kCameraFieldOfView;
    c.backgroundColor = kBackgrounds[0];
    auto& follow = camera.add<CameraController>();
    follow.player = &ball;
    follow.offset = kCameraOffset;
    camera.add<camcolor>().colors = colours(kBackgrounds);
    addReflections(camera, m);

    SceneObject& sun = SceneKit::object(w, "Light");
    sun.transform().setEulerAngles({60.0f, -30.0f, 0.0f});
    auto& light = sun.add<Light>();
    auto& changer = sun.add<lightcolor>();
    changer.mylight = &light;
    changer.colors = {Color::white(), Color::bytes(220, 230, 255), Color::bytes(255, 236, 220)};

    // The tube follows the ball the way the camera does, so it never ends.
    SceneObject& tube = SceneKit::object(w, "CircleTube", nullptr,
                                         {0.0f, kCameraOffset.y - kTubeLength * 0.5f, 0.0f});
    // The centre lies at 11 - 150 = -139, so the tube runs from the camera's height at 11 down to
    // -289, far below the ball.
    tube.transform().setLocalScale({2.0f * kTubeRadius, kTubeLength, 2.0f * kTubeRadius});
    SceneKit::mesh(tube, "tube", m.tube);
    auto& tubeFollow = tube.add<CameraController>();
    tubeFollow.player = &ball;
    // Taken from the start position, which is also the distance from the ball at the origin, so
    // the tube keeps its place when it begins to follow.
    tubeFollow.offset = tube.transform().position();
    // Relies on buildBall having added the PlayerController: the result of get is used without a
    // check.
    ball.get<PlayerController>()->circleTube = &tube;

    // Without a RenderSettings service the scene is still built, only without this fog and skybox.
    if (auto* settings = w.runtime().service<RenderSettings>()) {
        settings->fogEnabled = true;
        settings->fogColor = kBackgrounds[0];
        settings->fogDensity = 0.02f;
        settings->skybox = m.skybox;
    }
}

void buildDragAndPuller(World& w, SceneObject& ball) {
    // The drag area: a sheet between the camera and the ball that the pointer's ray meets.
    SceneObject& drag =
        SceneKit::object(w, "DragArea", nullptr, {0.0f, kCameraOffset.y - 2.0f, 0.0f});
    auto& dragBox = drag.add<BoxCollider>();
    // The sheet lies 2 units below the camera, where a 70 degree view spans only about 2 * 2 *
    // tan(35) = 2.8 units, so 40 by 60 reaches well past the edges of the screen.
    dragBox.setSize({40.0f, 0.1f, 60.0f});
    dragBox.setTrigger(true);
    drag.add<MouseDrag>().rotateSpeed = kRotateSpeed;
    auto& dragFollow = drag.add<CameraController>();
    dragFollow.player = &ball;
    // The sheet has to sink with the ball and the camera, or the camera would pass it and the
    // pointer's ray would no longer meet it.
    dragFollow.offset = drag.transform().position();

    SceneObject& puller = SceneKit::object(w, "Puller", nullptr, {0.0f, kPullerHeight, 0.0f});
    auto& body = puller.add<RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& trigger = puller.add<BoxCollider>();
    // The underside is 24.5 above the ball. Set 0's box spans y -7 to -19, so the two first touch
    // when the ball is at -31.5. The camera is then at -20.5, already below the whole set, so the
    // move happens out of view.
    trigger.setSize({20.0f, 1.0f, 20.0f});
    trigger.setTrigger(true);
    puller.add<PullPlatforms>();
    auto& follow = puller.add<CameraController>();
    follow.player = &ball;
    follow.offset = {0.0f, kPullerHeight, 0.0f};
}

// Lists the variants by template name only, so no segment is created while the scene is built.
// Each holder gets its own copy of the list, and there are 10 * 2 * 12 = 240 holders.
std::vector<TemplateRef> segmentTemplates() {
    std::vector<TemplateRef> out;
    for (int v = 0; v < MeshCatalog::kRingSegmentVariants; ++v) {
        out.push_back({DropTemplates::segment(v)});
    }
    return out;
}

// The ring number sets the height inside the set: ring 0 lies at the set's origin and ring 1 at
// -10. firstRing marks the ring that the first press opens.
void buildRing(World& w, SceneObject& set, int ring, bool firstRing) {
    const float y = -kRingSpacing * static_cast<float>(ring);
    SceneObject& r = SceneKit::object(w, "Ring" + std::to_string(ring), &set, {0.0f, y, 0.0f});
    r.add<WheelHandler>();
    for (int s = 0; s < kSegmentsPerRing; ++s) {
        SceneObject& slot = SceneKit::object(w, "Slot" + std::to_string(s), &r);
        // Turns slot s about the axis: slot 0 by 0 degrees, slot 3 by 90, slot 11 by 330. The
        // holder under it has no turn of its own, so what is placed there takes the slot's
        // direction.
        slot.transform().setLocalEulerAngles({0.0f, 30.0f * static_cast<float>(s), 0.0f});
        auto& holder = SceneKit::object(w, "Holder", &slot).add<LeafsHandler>();
        holder.Leafs = segmentTemplates();
        holder.mfirstring = firstRing ? 1 : 0;
    }
    // The score gate lies just under the ring: the ball reaches it only through a gap.
    SceneObject& gate = SceneKit::object(w, "ScoreGate", &set, {0.0f, y - 1.0f, 0.0f});
    // The gate belongs to the set and not to the ring, so the ring's children remain its slots and
    // a turn of the ring leaves the gate alone.
    gate.setTag("score");
    auto& box = gate.add<BoxCollider>();
    // Reaches 4.5 from the axis, past the rings' outer edge at 4, so a ball at radius 3 crosses it
    // whichever gap it falls through.
    box.setSize({9.0f, 0.2f, 9.0f});
    box.setTrigger(true);
}

// The holder is on the axis, halfway between the two rings at y -5, and the banana hangs 3 units
// out. Turning the holder moves the banana along the ball's orbit without changing its height.
void buildBananas(World& w, SceneObject& set, const Materials& m) {
    SceneObject& holder =
        SceneKit::object(w, "BananaHolder", &set, {0.0f, -kRingSpacing * 0.5f, 0.0f});
    holder.add<SetPositionCoins>();
    SceneObject& banana = SceneKit::object(w, "banana_coin", &holder, {0.0f, 0.0f, kOrbitRadius});
    banana.setTag("Banana");
    SceneKit::mesh(banana, "banana", m.banana);
    auto& box = banana.add<BoxCollider>();
    box.setSize({1.0f, 0.4f, 0.4f});
    box.setTrigger(true);
}

// Returns the outer object with the Power component, not the tagged child that the ball touches.
// Switching the outer one on or off takes the child along, and it starts off.
SceneObject& buildPowerPickup(World& w, SceneObject& set, const Materials& m) {
    SceneObject& pickup = SceneKit::object(w, "Power", &set, {0.0f, -kRingSpacing * 0.5f, 0.0f});
    pickup.add<Power>();
    SceneObject& trigger = SceneKit::object(w, "PowerTrigger", &pickup, {0.0f, 0.0f, kOrbitRadius});
    trigger.setTag("Power");
    trigger.transform().setLocalScale(Vec3::one() * 0.9f);
    SceneKit::mesh(trigger, "pickup", m.pickup);
    trigger.add<SphereCollider>().setTrigger(true);
    pickup.setActive(false);
    return pickup;
}

void buildStack(World& w, GameManager& manager, const Materials& m) {
    for (int i = 0; i < kSets; ++i) {
        const float top = kFirstRingY - kRingSpacing * kRingsPerSet * static_cast<float>(i);
        SceneObject& set =
            SceneKit::object(w, "Set" + std::to_string(i), nullptr, {0.0f, top, 0.0f});
        set.setTag("Platform");
        auto& box = set.add<BoxCollider>();
        box.setCenter({0.0f, -kRingSpacing * 0.5f, 0.0f});
        // The rings lie at 0 and -10 inside the set, and the box runs from 1 to -11, one unit past
        // each. It is what the puller meets, so it has to enclose the whole set.
        box.setSize({9.0f, kRingSpacing + 2.0f, 9.0f});
        box.setTrigger(true);
        set.add<RotateSet>().DiamondAvailable = kSetHasBananas[static_cast<std::size_t>(i)];
        for (int r = 0; r < kRingsPerSet; ++r) {
            // True for one ring in the whole stack, the top of set 0, which waits 8 units below
            // the ball's start.
            buildRing(w, set, r, i == 0 && r == 0);
        }
        if (kSetHasBananas[static_cast<std::size_t>(i)]) {
            buildBananas(w, set, m);
        }
        if (i == kPowerSet) {
            manager.powerObj = &buildPowerPickup(w, set, m);
        }
    }
}

// --- the heads-up display and the pages ---------------------------------------------------

void buildHud(World& w, SceneObject& canvas, GameManager& manager) {
    manager.score_T = &SceneKit::label(w, "Score", canvas, {0.0f, 760.0f}, "0", 130.0f, kHudColour);
    SceneKit::picture(w, "BananaIcon", canvas, {-460.0f, 860.0f}, {70.0f, 70.0f}, "banana",
                      kBananaColour);
    auto& bananas =
        SceneKit::label(w, "Bananas", canvas, {-330.0f, 860.0f}, "0", 60.0f, kBananaColour);
    // Keeps the first digit beside the icon while a growing number extends to the right.
    bananas.alignment = TextAlignment::Left;
    bananas.object().get<UiRect>()->size = {200.0f, 84.0f};
    manager.banana_T = &bananas;
    SceneKit::picture(w, "LifeIcon", canvas, {330.0f, 860.0f}, {70.0f, 70.0f}, "heart",
                      Color::bytes(255, 70, 90));
    auto& lives = SceneKit::label(w, "Lives", canvas, {440.0f, 860.0f}, "0", 60.0f, kHudColour);
    lives.object().get<UiRect>()->size = {120.0f, 84.0f};
    manager.life_T = &lives;

    // The power bar: child 0 is its frame, child 1 the fill that drains in power mode.
    SceneObject& bar = SceneKit::panel(w, "PowerProgress", canvas, {0.0f, 640.0f}, {600.0f, 40.0f});
    SceneKit::picture(w, "Frame", bar, {}, {600.0f, 40.0f}, "", Color(1.0f, 1.0f, 1.0f, 0.25f));
    // Leaves 5 units of the frame visible on each side. It is created after the frame, both to lie
    // over it and to be child 1.
    auto& fill =
        SceneKit::picture(w, "Fill", bar, {}, {590.0f, 30.0f}, "", Color::bytes(80, 255, 255));
    fill.fillMethod = FillMethod::Horizontal;
    bar.setActive(false);
    manager.powerProgress = &bar;
}

void buildTapToPlay(World& w, SceneObject& canvas, GameManager& manager) {
    // Covers the whole canvas and takes presses, so the restart button beneath cannot be hit until
    // the overlay is hidden.
    auto& overlay = SceneKit::picture(w, "TapToPlay", canvas, {}, {1080.0f, 1920.0f}, "",
                                      Color(0.0f, 0.0f, 0.0f, 0.35f), true);
    SceneKit::label(w, "Prompt", overlay.object(), {0.0f, -420.0f}, "TAP TO PLAY", 90.0f,
                    kHudColour);
    SceneKit::label(w, "Hint", overlay.object(), {0.0f, -540.0f},
                    "drag to swing the ball through the gaps", 44.0f,
                    Color(1.0f, 1.0f, 1.0f, 0.8f));
    // On the press itself: the same first press also opens the first ring and hides this.
    overlay.object().add<Button>().bindPress(manager, "TapToPlay");
    manager.tapToPlay = &overlay.object();
}

void buildRestart(World& w, SceneObject& canvas) {
    Button& restart = SceneKit::button(w, "Restart", canvas, {460.0f, -860.0f}, {110.0f, 110.0f},
                                       "R", Color(1.0f, 1.0f, 1.0f, 0.25f));
    // The click handler sits on the button's own object, so the button never outlives its target.
    restart.bindClick(restart.object().add<GamePlayUi>(), "Restart");
}

void buildUi(World& w, GameManager& manager) {
    SceneObject& canvas = SceneKit::object(w, "Canvas");
    canvas.add<Canvas>();
    // Sets the space that the positions below are given in: x from -540 to 540 and y from -960 to
    // 960. The full-screen sizes used for the pages and the overlay have to match it.
    canvas.add<UiRect>(Vec2{1080.0f, 1920.0f});
    buildHud(w, canvas, manager);
    // Built before the end-of-run pages, so that their dim layers cover this button as well.
    buildRestart(w, canvas);
    GamePlayRunEnd::build(w, canvas, manager);
    // Last: it lies on top of everything until the first press.
    buildTapToPlay(w, canvas, manager);
}

}  // namespace

void GamePlayScene::build(World& w) {
    const Materials m = makeMaterials();
    // Comes before the stack, whose holders refer to these templates by name. The segment material
    // passed here is the one that buildBall hands to the ball as obsticleMaterial.
    DropTemplates::define(w, m.segment, m.edge);
    auto& manager = SceneKit::object(w, "GameManager").add<GameManager>();
    manager.activePower = kActivePower;
    // Comes before the camera, tube, drag sheet and puller, which store a pointer to the ball.
    SceneObject& ball = buildBall(w, manager, m);
    buildCameraAndLight(w, ball, m);
    buildDragAndPuller(w, ball);
    buildStack(w, manager, m);
    buildUi(w, manager);
    AdPlacement::dropPlayScene(w);
}

}  // namespace quorvik
