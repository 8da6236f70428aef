/*
 * Exercises materials, cameras, bounds, visibility, scene settings and particle effects through
 * their public calls, without drawing anything. Most tests share the fixture's runtime, world and
 * journal: they add components to scene objects, step time with runtime->frame() where the result
 * depends on it, and compare what the components report. A service such as Visibility is added
 * before the first frame that needs it. The colour field and matrix inverse tests need no runtime
 * and stand on their own.
 */
#include <cmath>

#include "platform/content/ContentCatalog.h"
#include "platform/content/MeshShapes.h"
#include "platform/core/Registry.h"
#include "platform/device/Device.h"
#include "platform/math/Mat4.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshCatalog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Visibility.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// Appends the object's name to a journal that the test owns, so the number and order of callbacks
// can be compared in one go. The pointer must be set before a frame can hide the object, because
// the callback dereferences it.
class HiddenJournal : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    Journal* journal = nullptr;
    void onBecameHidden() override { journal->push_back(object().name() + " hidden"); }
};

using RenderModelTest = RuntimeTest;

TEST_F(RenderModelTest, OwnMaterialIsACopyMadeOnFirstUse) {
    auto glow = Material::make("glow", "glow");
    glow->setColor("_GlowColor", Color(0, 1, 0));
    glow->setTexture("_MainTex", "tube");
    SceneObject& tube = world().create("tube");
    auto& mine = tube.add<MeshRenderer>("tube", glow);
    // A second renderer on the same material shows whether a change made through the first one
    // leaks.
    auto& other = world().create("segment").add<MeshRenderer>("box", glow);
    EXPECT_EQ(mine.sharedMaterial(), glow);
    EXPECT_FALSE(mine.ownsMaterial());

    Material& own = mine.material();
    EXPECT_EQ(&own, &mine.material()) << "made once";
    EXPECT_EQ(mine.sharedMaterial().get(), &own) << "the renderer now draws with its own copy";
    EXPECT_EQ(own.texture("_MainTex"), "tube");
    EXPECT_EQ(own.color("_GlowColor"), Color(0, 1, 0));

    // From here the copy and glow differ in two properties, one a texture offset and one a colour,
    // so a copy that shared either of them would show up below.
    own.setTextureOffset("_MainTex", {0, -0.5f});
    own.setColor("_GlowColor", Color(1, 0, 0));
    EXPECT_EQ(glow->textureOffset("_MainTex"), Vec2::zero());
    EXPECT_EQ(other.sharedMaterial()->color("_GlowColor"), Color(0, 1, 0));

    // Tinting the shared material reaches every renderer that still holds it.
    glow->setColor("_GlowColor", Color(0, 0, 1));
    EXPECT_EQ(other.sharedMaterial()->color("_GlowColor"), Color(0, 0, 1));
    // The own copy was detached before glow turned blue, so it stays red.
    EXPECT_EQ(own.color("_GlowColor"), Color(1, 0, 0));

    // A colour fade goes to the own instance of the renderer it is on.
    other.setColor(Color(1, 1, 1, 0.5f));
    // No material() call came before this: setColor alone has to make the copy. Otherwise the
    // alpha of 0.5 would land in glow and fade each renderer that holds it.
    EXPECT_TRUE(other.ownsMaterial());
    EXPECT_EQ(glow->color(), Color::white());
    EXPECT_EQ(other.color().a, 0.5f);

    // Giving a slot a shared material again drops its own instance.
    mine.setSharedMaterial(glow);
    // The reference own refers to the dropped copy from here on and must not be used again.
    EXPECT_FALSE(mine.ownsMaterial());
    EXPECT_EQ(mine.sharedMaterial(), glow);
    // The next use copies the shared material afresh: the dropped copy's tint is gone. (Its
    // address may well be reused for the new copy, so only values tell them apart.)
    Material& fresh = mine.material();
    EXPECT_TRUE(mine.ownsMaterial());
    EXPECT_NE(&fresh, glow.get());
    // Blue and a zero offset are glow's present values; red and -0.5 would mean the old copy came
    // back.
    EXPECT_EQ(fresh.color("_GlowColor"), Color(0, 0, 1));
    EXPECT_EQ(fresh.textureOffset("_MainTex"), Vec2::zero());

    // A slot that does not exist is reported and slot 0 serves.
    EXPECT_EQ(&mine.material(3), &mine.material(0));
    EXPECT_TRUE(Log::contains("Material slot 3 does not exist (1 slots); slot 0 serves instead"));
}

// One camera set-up for the round trip. The what text serves both as the object's name and as the
// message on failure; angles are in degrees.
struct CameraCase {
    const char* what;
    Vec3 position;
    Vec3 euler;
    bool orthographic;
    float fieldOfView;
    int width;
    int height;
};

Camera& placeCamera(World& w, const CameraCase& c) {
    SceneObject& o = w.create(c.what);
    o.transform().setPosition(c.position);
    o.transform().setEulerAngles(c.euler);
    Camera& cam = o.add<Camera>();
    cam.orthographic = c.orthographic;
    cam.fieldOfView = c.fieldOfView;
    return cam;
}

// Takes away the part of toP that runs along the ray and measures the rest, which needs a
// direction of length 1. From origin 0 along (0, 0, 1), the point (3, 4, 10) leaves (3, 4, 0), a
// distance of 5. A point behind the origin can also give 0, so callers check the side separately.
float distanceToRay(const Ray& ray, const Vec3& p) {
    const Vec3 toP = p - ray.origin;
    return (toP - ray.direction * toP.dot(ray.direction)).length();
}

TEST_F(RenderModelTest, WorldToScreenAndScreenToRayRoundTrip) {
    Screen& screen = runtime->addService<Device>(*runtime).screen();
    const CameraCase cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, false, 60, 1080, 1920},
        {"turned and moved", {3, 10, -5}, {30, 200, 10}, false, 40, 800, 600},
        {"orthographic", {1, 2, 3}, {90, 0, 0}, true, 60, 540, 960},
    };
    const Vec3 offsets[] = {{0, 0, 20}, {2, -3, 15}, {-4, 6, 50}, {0.5f, 0.25f, 1}};
    for (const CameraCase& c : cases) {
        // The size comes before any projection, because pixel positions and the aspect ratio
        // depend on it.
        screen.setSize(c.width, c.height, false);
        Camera& cam = placeCamera(world(), c);
        for (const Vec3& offset : offsets) {
            // Offsets are in the camera's frame, so every point lies in front of it.
            const Vec3 p = cam.transform().transformPoint(offset);
            // This local hides the screen service of the same name inside the loop. Its x and y
            // are pixels and its z is the depth that screenToWorldPoint needs to find the way
            // back.
            const Vec3 screen = cam.worldToScreenPoint(p);
            // Depth is measured along the view axis, not as straight distance: the offset (2, -3,
            // 15) gives 15, not about 15.4.
            EXPECT_NEAR(screen.z, offset.z, 1e-3f) << c.what;
            const Vec3 back = cam.screenToWorldPoint(screen);
            EXPECT_NEAR(Vec3::distance(back, p), 0.0f, 2e-3f) << c.what;
            // A ray is made from x and y alone, so it cannot return the point itself, only a line
            // that has to pass through it.
            const Ray ray = cam.screenPointToRay({screen.x, screen.y});
            EXPECT_NEAR(distanceToRay(ray, p), 0.0f, 2e-3f) << c.what;
            // Rules out a ray that lies on the right line but points backwards.
            EXPECT_GT((p - ray.origin).dot(ray.direction), 0.0f) << c.what;
        }
    }
}

TEST_F(RenderModelTest, ScreenEdgesMatchTheFieldOfView) {
    // No screen size is set here, so the expected pixels rest on a default screen of 1080 by 1920.
    Camera& cam = world().create("camera").add<Camera>();
    cam.fieldOfView = 90;
    // At 90 degrees a point 10 ahead and 10 up lies on the top edge, at mid width.
    const Vec3 top = cam.worldToScreenPoint({0, 10, 10});
    EXPECT_NEAR(top.x, 540, 1e-3f);
    // The top edge is 1920 and not 0, so y counts upwards from the bottom.
    EXPECT_NEAR(top.y, 1920, 1e-2f);
    // Portrait: the right edge at distance 10 is 10 * 1080 / 1920 to the side.
    const Vec3 right = cam.worldToScreenPoint({10 * 1080.0f / 1920.0f, 0, 10});
    // The field of view is the vertical one: half the height at depth 10 is 10, and half the width
    // follows from the aspect ratio as 5.625.
    EXPECT_NEAR(right.x, 1080, 1e-2f);
    // The view matrix looks along -z as the front end expects; the projection keeps the near
    // plane at clip depth -1.
    const Vec3 view = cam.worldToCameraMatrix().multiplyPoint({0, 0, 5});
    EXPECT_NEAR(view.z, -5, 1e-5f);
    const Vec3 nearPoint =
        (cam.projectionMatrix() * cam.worldToCameraMatrix()).multiplyPoint({0, 0, cam.nearClip});
    EXPECT_NEAR(nearPoint.z, -1, 1e-4f);
}

TEST_F(RenderModelTest, WorldBoundsHoldTheTurnedAndScaledMesh) {
    SceneObject& holder = world().create("holder");
    holder.transform().setPosition({1, -2, 3});
    holder.transform().setEulerAngles({10, 75, 0});
    // Unequal scales on a turned parent, with a child turned by another 30 degrees, skew the box.
    // Bounds worked out from position, size and a single rotation would miss that.
    holder.transform().setLocalScale({2, 1, 3});
    SceneObject& segment = world().create("segment", &holder);
    segment.transform().setLocalPosition({0, 4, 0});
    segment.transform().setLocalEulerAngles({0, 0, 30});
    // A mesh whose box lies off its origin, as a ring segment's does.
    ContentCatalog::shared().addMesh("test_offset_slab", {{-0.5f, -0.1f, 1.0f}, {0.5f, 0.1f, 2.0f}},
                                     MeshShapes::box);
    const auto bounds = segment.add<MeshRenderer>("test_offset_slab").worldBounds();
    ASSERT_TRUE(bounds.has_value());

    const auto local = *MeshCatalog::bounds("test_offset_slab");
    const Vec3 first = segment.transform().transformPoint(local.corners()[0]);
    // Starts from a real corner rather than an empty box at the origin, which would stretch the
    // result towards a point the mesh does not touch.
    Bounds expected{first, first};
    // Pushing the corners one by one through the whole transform gives the tightest axis-aligned
    // box around the turned one, which worldBounds() has to match.
    for (const Vec3& corner : local.corners()) {
        expected.encapsulate(segment.transform().transformPoint(corner));
    }
    EXPECT_NEAR(Vec3::distance(bounds->min, expected.min), 0.0f, 1e-4f);
    EXPECT_NEAR(Vec3::distance(bounds->max, expected.max), 0.0f, 1e-4f);
}

TEST_F(RenderModelTest, ObjectThatLeavesEveryViewBecomesHidden) {
    runtime->addService<Visibility>();
    SceneObject& camera = world().create("camera");
    // The far plane at 100 is what separates the steps below: depth 20 is in view and depth 150 is
    // not.
    camera.add<Camera>().farClip = 100;
    auto makeCar = [&](const std::string& name, const Vec3& at) -> SceneObject& {
        SceneObject& o = world().create(name);
        o.transform().setPosition(at);
        o.add<MeshRenderer>("box");
        o.add<HiddenJournal>().journal = &journal;
        return o;
    };
    SceneObject& car = makeCar("car", {0, 0, 20});
    // Starts behind the camera. Its name must never turn up in the journal, because only an object
    // that was visible before can become hidden.
    makeCar("never seen", {0, 0, -20});
    // This frame records the car as visible; without it the first step would have no change to
    // report.
    runtime->frame();
    EXPECT_TRUE(car.get<MeshRenderer>()->isVisible());
    EXPECT_TRUE(journal.empty());

    // One move followed by one frame. The reports are the whole journal expected after that frame,
    // so an extra callback fails the step as surely as a missing one.
    struct Step {
        const char* what;
        std::function<void()> act;
        Journal reports;
    };
    // The steps build on each other and must keep their order: each one starts where the last left
    // the car. The steps back into view expect no report, but they are needed so that the next
    // disappearance counts as a change.
    const std::vector<Step> steps = {
        {"passed behind the camera",
         [&] {
             car.transform().setPosition({0, 0, -5});
         },
         {"car hidden"}},
        {"still behind: no second report", [] {}, {}},
        {"back in view",
         [&] {
             car.transform().setPosition({0, 0, 20});
         },
         {}},
        {"off to the side",
         [&] {
             car.transform().setPosition({200, 0, 20});
         },
         {"car hidden"}},
        {"back in view",
         [&] {
             car.transform().setPosition({0, 0, 20});
         },
         {}},
        {"beyond the far clip plane",
         [&] {
             car.transform().setPosition({0, 0, 150});
         },
         {"car hidden"}},
        {"back in view",
         [&] {
             car.transform().setPosition({0, 0, 20});
         },
         {}},
        {"renderer switched off",
         [&] { car.get<MeshRenderer>()->setEnabled(false); },
         {"car hidden"}},
        {"on again", [&] { car.get<MeshRenderer>()->setEnabled(true); }, {}},
        {"loaded onto a carrier, in view",
         [&] {
             SceneObject& carrier = world().create("carrier");
             carrier.transform().setPosition({0, 0, 20});
             car.setParent(&carrier, true);
         },
         {}},
        {"the carrier takes it behind the camera",
         [&] {
             // Only the carrier moves, so the car's local position stays the same and the check
             // has to follow its place in the world.
             world().find("carrier")->transform().setPosition({0, 0, -5});
         },
         {"car hidden"}},
        {"the carrier brings it back",
         [&] {
             world().find("carrier")->transform().setPosition({0, 0, 20});
         },
         {}},
        {"a second camera still sees it",
         [&] {
             SceneObject& rear = world().create("rear");
             rear.transform().setPosition({0, 0, 40});
             // Turned by 180 degrees at z 40, this camera looks back along -z and has the car 20
             // ahead of it.
             rear.transform().setEulerAngles({0, 180, 0});
             rear.add<Camera>();
             // Switched off in the same step that adds the rear camera, so no frame passes in
             // which nothing sees the car.
             camera.setActive(false);
         },
         {}},
    };
    for (const Step& s : steps) {
        // Cleared before the step acts, so the comparison sees the reports of this step alone.
        journal.clear();
        s.act();
        runtime->frame();
        EXPECT_EQ(journal, s.reports) << s.what;
    }
}

TEST_F(RenderModelTest, SceneSettingsGoBackToDefaultsWhenTheSceneUnloads) {
    auto& settings = runtime->addService<RenderSettings>();
    defineScene(0, "A", [&](World&) {
        settings.fogEnabled = true;
        settings.fogColor = Color(1, 0, 0);
        settings.skybox = Material::make("night sky");
    });
    // B sets nothing, so whatever the settings hold after it loads comes from the reset and not
    // from the new scene.
    defineScene(1, "B", [](World&) {});
    runtime->loadNow(0);
    EXPECT_TRUE(settings.fogEnabled);
    EXPECT_EQ(settings.skybox->name(), "night sky");
    runtime->loadNow(1);
    EXPECT_FALSE(settings.fogEnabled);
    EXPECT_EQ(settings.skybox, nullptr);
}

TEST(ColorField, ReadsAsTextAndTakesTextBack) {
    const ClassInfo& info = Registry::shared().of<Camera>();
    const FieldInfo* field = info.findField("backgroundColor");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->type, "color");
    Camera camera;
    camera.backgroundColor = Color(0.25f, 0.5f, 1.0f, 0.1f);
    EXPECT_EQ(field->read(&camera, -1), Value(std::string("(0.25, 0.5, 1, 0.1)")));

    // The colour counts only where ok is true; a refused text must leave the field as it was.
    struct Case {
        const char* text;
        bool ok;
        Color color;
    };
    // Brackets are optional, and three numbers or six hex digits leave alpha at 1. The hex pair 80
    // is 128. Five hex digits, a colour name, and two or five numbers are refused.
    const Case cases[] = {
        {"(0.25, 0.5, 1, 0.1)", true, {0.25f, 0.5f, 1.0f, 0.1f}},
        {"1, 0, 0", true, {1, 0, 0, 1}},
        {"#FF000080", true, Color::bytes(255, 0, 0, 128)},
        {"#00ff00", true, {0, 1, 0, 1}},
        {"#00ff0", false, {}},
        {"red", false, {}},
        {"1, 2", false, {}},
        {"1, 2, 3, 4, 5", false, {}},
    };
    for (const Case& c : cases) {
        // Resetting to black for each case keeps a refused write from passing on a value left by
        // the case before.
        camera.backgroundColor = Color::black();
        EXPECT_EQ(field->write(&camera, -1, std::string(c.text)), c.ok) << c.text;
        EXPECT_EQ(camera.backgroundColor, c.ok ? c.color : Color::black()) << c.text;
    }
}

// The inverse undoes a view projection (the sky and the reflections unproject with it); a
// matrix without one gives the identity rather than infinities.
TEST(Mat4Inverse, UndoesAViewProjectionAndRefusesASingularMatrix) {
    const Mat4 viewProj = Mat4::perspective(60.0f, 0.5625f, 0.3f, 1000.0f) *
                          Mat4::trs({1, 2, 3}, Quat::fromEuler(20, 30, 0), Vec3::one());
    const Mat4 product = viewProj * viewProj.inverse();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(product.at(r, c), r == c ? 1.0f : 0.0f, 1e-4f) << r << "," << c;
        }
    }
    EXPECT_EQ(Mat4().inverse(), Mat4::identity());
}

// A puff with a duration stops emitting by itself and starts afresh when played again or
// switched back on; bursts asked for add up within their frame and are gone the frame after.
TEST_F(RenderModelTest, ParticleEffectPuffsAndBursts) {
    SceneObject& o = world().create("crash");
    auto& puff = o.add<ParticleEffect>();
    puff.duration = 0.25f;
    runtime->frame();
    EXPECT_TRUE(puff.isEmitting());
    // With the frame above, these make 17. They outlast 0.25 seconds only if a frame takes more
    // than about 1/68 second, so a shorter test step would need more of them.
    for (int i = 0; i < 16; ++i) {
        runtime->frame();
    }
    EXPECT_FALSE(puff.isEmitting()) << "past its quarter second";
    puff.play();
    EXPECT_TRUE(puff.isEmitting());
    o.setActive(false);
    EXPECT_FALSE(puff.isEmitting());
    // The effect is off for more frames than its duration took above, so emitting again afterwards
    // shows that its time starts over rather than running on.
    for (int i = 0; i < 30; ++i) {
        runtime->frame();
    }
    o.setActive(true);
    EXPECT_TRUE(puff.isEmitting()) << "switching it on starts it afresh";

    puff.emit(10);
    puff.emit(5);
    // A negative count is ignored: the burst is 10 + 5 = 15, not 12.
    puff.emit(-3);
    EXPECT_EQ(puff.burstThisFrame(), 15);
    runtime->frame();
    EXPECT_EQ(puff.burstThisFrame(), 0);
}

}  // namespace
}  // namespace quorvik::test
