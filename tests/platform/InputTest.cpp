/*
 * Drives the input service frame by frame from a scripted source and checks what it reports:
 * pointer and key edges, the drag axis, and the pointer steps handed to objects. A test puts
 * actions on the script, runs a frame and then reads the result, so everything done between two
 * frames is judged as one frame. Fake pickers decide which object a ray hits, which keeps physics
 * out of the tests. Delivered steps go into one shared journal, so their order across objects is
 * checked too.
 */
#include <cmath>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Ray.h"
#include "platform/render/Camera.h"
#include "platform/time/FixedClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// Writes the pointer steps it receives, with the "Mouse X" of each drag frame.
class PointerJournal : public Behaviour {
  public:
    // Registers the method under its name, which is how a button binding finds it from the text
    // "Clicked".
    static void describe(ClassInfo& c) { c.op("Clicked", &PointerJournal::Clicked); }
    void Clicked() { journal->push_back("click"); }
    // Both pointers must be set before the first pointer step arrives, as the steps use them
    // unchecked.
    Journal* journal = nullptr;
    Input* input = nullptr;
    void onPointerPress() override { journal->push_back("press"); }
    void onPointerDrag() override {
        // Ten times the axis, rounded, gives whole reference pixels: a move of 20 on a screen 1080
        // wide is an axis of 2.0 and is written as "drag 20".
        journal->push_back("drag " + std::to_string(std::lround(input->axis("Mouse X") * 10)));
    }
    void onPointerRelease() override { journal->push_back("release"); }
};

// Answers every ray with the same target and keeps the rays, so a test can count the picks and
// look at where a ray began.
class FakePicker : public PointerPicker {
  public:
    SceneObject* target = nullptr;
    std::vector<Ray> rays;
    SceneObject* pick(const Ray& ray, float) override {
        rays.push_back(ray);
        return target;
    }
};

class InputTest : public RuntimeTest {
  protected:
    InputTest() {
        auto source = std::make_unique<ScriptedInputSource>();
        // The raw pointer is taken before the source moves into the service. The service owns it
        // from then on, so script is valid only while the service lives.
        script = source.get();
        input = &runtime->addService<Input>(std::move(source));
    }

    ScriptedInputSource* script = nullptr;
    Input* input = nullptr;
};

// One frame of a pointer story: act is applied first, then the frame runs, then the three flags
// are compared.
struct PointerFrame {
    const char* what;
    std::function<void(ScriptedInputSource&)> act;
    bool down;
    bool held;
    bool up;
};

TEST_F(InputTest, PointerEdgesLastOneFrameAndHeldSpansThePress) {
    // The rows are one continuous story on the same input, with no reset between them, so each row
    // depends on the state the row before left behind.
    const std::vector<PointerFrame> frames = {
        {"press",
         [](auto& s) {
             s.press({100, 200});
         },
         true, true, false},
        {"hold", [](auto&) {}, false, true, false},
        {"hold and move",
         [](auto& s) {
             s.moveTo({150, 200});
         },
         false, true, false},
        {"release", [](auto& s) { s.release(); }, false, false, true},
        {"idle", [](auto&) {}, false, false, false},
        {"tap within one frame",
         [](auto& s) {
             // Press and release inside one frame must not cancel out: the frame reports down,
             // held and up together, though the pointer is already up when the frame runs.
             s.press({10, 10});
             s.release();
         },
         true, true, true},
        {"idle after tap", [](auto&) {}, false, false, false},
        {"second press while held is no new edge",
         [](auto& s) {
             s.press({1, 1});
             s.press({2, 2});
         },
         true, true, false},
        {"repeat press",
         [](auto& s) {
             s.press({3, 3});
         },
         false, true, false},
    };
    for (const auto& f : frames) {
        f.act(*script);
        runtime->frame();
        EXPECT_EQ(input->pointerDown(), f.down) << f.what;
        EXPECT_EQ(input->pointerHeld(), f.held) << f.what;
        EXPECT_EQ(input->pointerUp(), f.up) << f.what;
    }
    // Presses while the pointer is held raise no new edge but still move it, so the position is
    // that of the last press.
    EXPECT_EQ(input->pointerPosition(), (Vec2{3, 3}));
}

TEST_F(InputTest, KeyEdgesByLowerCaseName) {
    struct KeyFrame {
        std::function<void(ScriptedInputSource&)> act;
        bool down;
        bool held;
        bool up;
    };
    // "Back", "back" and "BACK" are one key, asked for by its lower-case name. A repeated key down
    // while the key is held gives no second edge, just as with the pointer.
    const std::vector<KeyFrame> frames = {
        {[](auto& s) { s.keyDown("Back"); }, true, true, false},
        {[](auto& s) { s.keyDown("back"); }, false, true, false},  // the system's key repeat
        {[](auto&) {}, false, true, false},
        {[](auto& s) { s.keyUp("BACK"); }, false, false, true},
        {[](auto&) {}, false, false, false},
        {[](auto& s) {
             s.keyDown("back");
             s.keyUp("back");
         },
         true, true, true},
    };
    int frame = 0;
    for (const auto& f : frames) {
        f.act(*script);
        runtime->frame();
        EXPECT_EQ(input->keyDown("back"), f.down) << "frame " << frame;
        EXPECT_EQ(input->keyHeld("back"), f.held) << "frame " << frame;
        EXPECT_EQ(input->keyUp("back"), f.up) << "frame " << frame;
        // A key that was never touched must stay up whatever the other key does.
        EXPECT_FALSE(input->keyHeld("g")) << "frame " << frame;
        ++frame;
    }
}

TEST_F(InputTest, MouseXIsMovementInReferencePixelsTimesATenth) {
    struct Case {
        int screenWidth;
        float dragPixels;
        float mouseX;
    };
    Screen& screen = runtime->addService<Device>(*runtime).screen();
    // The axis is a tenth of the movement scaled to a screen 1080 wide. On 540 pixels a drag of 10
    // counts as 20, giving 2.0; on 2160 a drag of -30 counts as -15, giving -1.5.
    for (const Case c : {Case{1080, 10, 1.0f}, Case{540, 10, 2.0f}, Case{2160, -30, -1.5f}}) {
        screen.setSize(c.screenWidth, 1920, false);
        script->press({500, 500});
        runtime->frame();
        // From the second case on, the pointer was last left somewhere else, so this also shows
        // that the jump to a new touch is not counted.
        EXPECT_EQ(input->axis("Mouse X"), 0.0f) << "the landing of a touch is no movement";
        // Two moves in one frame add up, and the 7 pixels of vertical movement must not leak into
        // the horizontal axis.
        script->moveBy({c.dragPixels / 2, 7});
        script->moveBy({c.dragPixels / 2, 0});
        runtime->frame();
        EXPECT_FLOAT_EQ(input->axis("Mouse X"), c.mouseX) << c.screenWidth;
        runtime->frame();
        EXPECT_EQ(input->axis("Mouse X"), 0.0f) << "holding still";
        script->release();
        runtime->frame();
    }
    // An unknown axis reads as 0 and is logged. It is read twice so that the count below can show
    // that the message comes only once.
    EXPECT_EQ(input->axis("Mouse Z"), 0.0f);
    EXPECT_EQ(input->axis("Mouse Z"), 0.0f);
    EXPECT_EQ(Log::count("No input axis named \"Mouse Z\"; there are \"Mouse X\" and \"Mouse Y\""),
              1u);
}

TEST_F(InputTest, ColliderUnderThePointerGetsPressDragsAndRelease) {
    FakePicker picker;
    input->setPicker(&picker);
    SceneObject& camera = world().create("camera");
    camera.add<Camera>().isMain = true;
    camera.transform().setPosition({0, 1, -10});
    SceneObject& pad = world().create("drag pad");
    auto& probe = pad.add<PointerJournal>();
    probe.journal = &journal;
    probe.input = input;
    picker.target = &pad;

    script->press({540, 960});
    runtime->frame();
    script->moveBy({20, 0});
    runtime->frame();
    script->release();
    runtime->frame();
    // One more frame after the release shows that nothing is sent a second time.
    runtime->frame();
    // The press frame also delivers a drag, with no movement, and the release frame delivers no
    // drag.
    EXPECT_EQ(journal, (Journal{"press", "drag 0", "drag 20", "release"}));

    // The ray leaves the main camera's near plane through the pointer: here the centre.
    ASSERT_EQ(picker.rays.size(), 1u);
    // The camera stands at z = -10 and its near plane is 0.3 ahead, so the ray starts at -9.7.
    EXPECT_NEAR(picker.rays[0].origin.z, -10 + 0.3f, 1e-4f);
    EXPECT_NEAR(picker.rays[0].direction.z, 1.0f, 1e-6f);

    // Without a main camera nothing is picked.
    journal.clear();
    world().destroy(camera);
    // A destroy request takes effect at the end of a frame, so one frame has to pass before the
    // camera is gone.
    runtime->frame();
    script->press({540, 960});
    runtime->frame();
    EXPECT_TRUE(journal.empty());
}

// A press is reported to the collider under it whatever UI is drawn over it, and a button
// there still gets its click: the two receivers are independent.
TEST_F(InputTest, UiAndColliderUnderThePointerBothTakeThePress) {
    FakePicker picker;
    input->setPicker(&picker);
    runtime->addService<Ui>();
    world().create("camera").add<Camera>();
    SceneObject& pad = world().create("drag pad");
    auto& recorder = pad.add<PointerJournal>();
    recorder.journal = &journal;
    recorder.input = input;
    picker.target = &pad;
    SceneObject& canvas = world().create("canvas");
    canvas.add<Canvas>();
    SceneObject& panel = world().create("panel", &canvas);
    panel.add<UiRect>(Vec2{400, 400});
    panel.add<Image>();
    // The picker only ever returns the pad, so this recorder should add nothing but the click. A
    // second "press" in the journal would mean that the panel got pointer steps as well.
    auto& counter = panel.add<PointerJournal>();
    counter.journal = &journal;
    counter.input = input;
    panel.add<Button>().bindClick(counter, "Clicked");

    script->press({540, 960});  // on the panel
    runtime->frame();
    script->moveBy({10, 0});
    runtime->frame();
    script->release();
    runtime->frame();
    // In the release frame the button's click comes before the collider's release.
    EXPECT_EQ(journal, (Journal{"press", "drag 0", "drag 10", "click", "release"}));

    journal.clear();
    script->press({100, 100});  // beside it
    runtime->frame();
    script->release();
    runtime->frame();
    EXPECT_EQ(journal, (Journal{"press", "drag 0", "release"}));
}

// Where the main view has no collider under the pointer, another camera's view is tried: a
// panel that only that camera shows still takes the press.
TEST_F(InputTest, PressReachesAColliderThatOnlyAnotherCameraShows) {
    // Tells the cameras apart by where their rays begin: the side camera stands at x = 100, so
    // only its rays start beyond 50 and hit the panel.
    struct PanelPicker : PointerPicker {
        SceneObject* panel = nullptr;
        SceneObject* pick(const Ray& ray, float) override {
            return ray.origin.x > 50.0f ? panel : nullptr;
        }
    } picker;
    input->setPicker(&picker);
    world().create("main").add<Camera>().isMain = true;
    SceneObject& side = world().create("panel camera");
    side.add<Camera>().drawOrder = 1;
    side.transform().setPosition({100, 0, 0});
    SceneObject& panel = world().create("panel");
    auto& recorder = panel.add<PointerJournal>();
    recorder.journal = &journal;
    recorder.input = input;
    picker.panel = &panel;

    script->press({540, 960});
    runtime->frame();
    script->release();
    runtime->frame();
    EXPECT_EQ(journal, (Journal{"press", "drag 0", "release"}));

    journal.clear();
    side.get<Camera>()->setEnabled(false);
    script->press({540, 960});
    runtime->frame();
    EXPECT_TRUE(journal.empty()) << "a camera that is off shows nothing";
}

// A 3D panel asks what is under the pointer through its own camera and reach; a UI element
// that takes touches over it keeps the touch for the UI.
TEST_F(InputTest, ObjectUnderThePointerIsSeenThroughTheGivenCameraUnlessTheUiHasIt) {
    // Keeps the ray and the distance it was asked with, so the test can check that both are passed
    // on from the caller.
    struct ReachPicker : PointerPicker {
        SceneObject* target = nullptr;
        Ray ray;
        float reach = 0.0f;
        SceneObject* pick(const Ray& r, float maxDistance) override {
            ray = r;
            reach = maxDistance;
            return target;
        }
    } picker;
    runtime->addService<Ui>();
    Camera& camera = world().create("panel camera").add<Camera>();
    EXPECT_EQ(input->objectUnderPointer(*runtime, camera, 500.0f), nullptr) << "no picker";
    input->setPicker(&picker);
    picker.target = &world().create("Play");
    SceneObject& canvas = world().create("canvas");
    canvas.add<Canvas>();
    SceneObject& page = world().create("page", &canvas);
    page.add<UiRect>(Vec2{400, 400});
    page.add<Image>();

    script->press({100, 100});  // beside the page
    runtime->frame();
    EXPECT_EQ(input->objectUnderPointer(*runtime, camera, 500.0f), picker.target);
    EXPECT_EQ(picker.reach, 500.0f);
    // The expected ray comes from the same camera and the same screen point, so it can be compared
    // exactly.
    const Ray expected = camera.screenPointToRay({100, 100});
    EXPECT_EQ(picker.ray.origin, expected.origin);
    EXPECT_EQ(picker.ray.direction, expected.direction);
    script->moveTo({540, 960});  // onto the page
    runtime->frame();
    // The picker would still return its target here, so the null result comes from the page alone.
    EXPECT_EQ(input->objectUnderPointer(*runtime, camera, 500.0f), nullptr);
    // No frame runs between switching the image off and asking again, so the answer must follow
    // the current state of the UI and not one kept from the last frame.
    page.get<Image>()->setEnabled(false);
    EXPECT_EQ(input->objectUnderPointer(*runtime, camera, 500.0f), picker.target)
        << "a page that is off takes no touch";
}

// The same finger travel turns a reader of the axis (axis x frame time) by the same amount at
// every frame rate; at 60 frames per second the axis is exactly the reference value.
TEST_F(InputTest, MouseXTotalOverAFrameTimeIsTheSameAtEveryFrameRate) {
    Screen& screen = runtime->addService<Device>(*runtime).screen();
    screen.setSize(1080, 1920, false);
    struct Case {
        double fps;
        int frames;
    };
    // Each case drags 120 pixels, an axis sum of 12 before scaling. At 60 frames per second that
    // is 12 frames of 1.0 times 1/60 s, or 0.2. At 30 it is 6 frames of 2.0, halved by the frame
    // factor to 1.0, times 1/30 s, again 0.2.
    for (const Case c : {Case{60, 12}, Case{30, 6}, Case{144, 30}}) {
        // The cast is unchecked and relies on the runtime having been built with a FixedClock.
        static_cast<FixedClock&>(runtime->clock()).setStep(1.0 / c.fps);
        script->press({100, 500});
        // The landing frame has no movement, so leaving it out of the total loses nothing.
        runtime->frame();
        // 120 pixels over 0.2 s of dragging, evenly.
        float total = 0.0f;
        for (int i = 0; i < c.frames; ++i) {
            script->moveBy({120.0f / static_cast<float>(c.frames), 0});
            runtime->frame();
            total += input->axis("Mouse X") * runtime->time().frameTime();
        }
        script->release();
        runtime->frame();
        EXPECT_NEAR(total, 12.0f / 60.0f, 1e-5f) << c.fps << " frames per second";
        if (c.fps == 60) {
            EXPECT_EQ(Input::axisFrameFactor(runtime->time().unscaledFrameTime()), 1.0f);
        }
    }
    // Without any frame time there is no rate to scale by, so the factor falls back to 1.
    EXPECT_EQ(Input::axisFrameFactor(0.0f), 1.0f) << "a frame without time";
}

}  // namespace
}  // namespace quorvik::test
