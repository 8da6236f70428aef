/*
 * Drives simulated touches through a real runtime and checks which buttons answer, what their
 * bindings call, and how canvases and boxes fit screens of different shapes. The fixture owns a
 * scripted input source and a canvas. Tests build elements on that canvas, feed presses and
 * releases frame by frame, then compare the shared journal, where recorders write one entry per
 * call, with the expected list. Because order and repeats both count in that comparison, the
 * journal has to be cleared between steps that reuse a runtime. The last test needs no runtime and
 * checks an image's fill amount directly.
 */
#include <cmath>
#include <limits>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/time/FixedClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// The receiver of button bindings: writes each call into a journal.
class ClickRecorder : public Behaviour {
  public:
    // Bindings find these operations by the registered string, so the names here must match the
    // ones the tests pass to bindClick and bindPress.
    static void describe(ClassInfo& c) {
        c.op("Hit", &ClickRecorder::Hit)
            .op("Count", &ClickRecorder::Count)
            .op("Say", &ClickRecorder::Say)
            .op("Hide", &ClickRecorder::Hide);
    }
    // Must be set before any operation runs, since each of them writes through it unchecked.
    Journal* journal = nullptr;
    std::string label;
    void Hit() { journal->push_back(label); }
    void Count(int n) { journal->push_back(label + " " + std::to_string(n)); }
    void Say(std::string text) { journal->push_back(label + " says " + text); }
    // Switches off the recorder's own object, which is also the button being pressed, so the
    // release that follows meets an inactive element.
    void Hide() {
        journal->push_back(label + " hides");
        object().setActive(false);
    }
};

class UiTest : public RuntimeTest {
  public:  // the case tables call the helpers through a UiTest&
    // Gives every test a ready canvas; a test that runs a table of cases calls start() again for
    // each case.
    UiTest() { start(); }

    // A fresh runtime with the input and UI services and one canvas.
    void start() {
        // The old runtime goes first, so anything its teardown logs or journals is wiped by the
        // two clears below and cannot leak into the next case.
        runtime.reset();
        Log::clearMemory();
        journal.clear();
        runtime = std::make_unique<Runtime>(std::make_unique<FixedClock>());
        auto source = std::make_unique<ScriptedInputSource>();
        // Taken before the move below, as the unique_ptr is empty afterwards; the input service
        // then owns the source.
        script = source.get();
        runtime->addService<Input>(std::move(source));
        runtime->addService<Ui>();
        canvas = &world().create("canvas");
        canvas->add<Canvas>();
    }

    // An element with a picture and a button whose click calls Hit on its own recorder.
    SceneObject& button(const std::string& name, SceneObject& parent, const Vec3& at,
                        const Vec2& size) {
        SceneObject& o = world().create(name, &parent);
        o.transform().setLocalPosition(at);
        o.add<UiRect>(size);
        o.add<Image>();
        auto& recorder = o.add<ClickRecorder>();
        recorder.journal = &journal;
        recorder.label = name;
        // This click binding is added first, so in tests that bind more operations the element's
        // own name leads the journal.
        o.add<Button>().bindClick(recorder, "Hit");
        return o;
    }

    // A second canvas with one button, "popup", at the centre.
    void overlay(int sortOrder) {
        SceneObject& o = world().create("overlay");
        o.add<Canvas>().sortOrder = sortOrder;
        button("popup", o, {}, {100, 100});
    }

    void tap(const Vec2& at) { pressThenRelease(at, at); }
    // The press gets a frame of its own, and the pointer moves before the release, so the second
    // frame sees the release at releaseAt. With one frame for both, press and release would not be
    // handled as separate steps.
    void pressThenRelease(const Vec2& pressAt, const Vec2& releaseAt) {
        script->press(pressAt);
        runtime->frame();
        script->moveTo(releaseAt);
        script->release();
        runtime->frame();
    }

    // Neither pointer owns anything: both refer to objects held by the current runtime and are
    // replaced by each start().
    ScriptedInputSource* script = nullptr;
    SceneObject* canvas = nullptr;
};

// Half of 1080 x 1920, the point where an element at local position zero appears.
constexpr Vec2 kCentre{540, 960};

TEST_F(UiTest, ClickGoesToTheTopmostElementThatTakesIt) {
    struct Case {
        const char* what;
        // The table is built before the loop creates any elements, so each arrangement receives
        // its objects as arguments instead of capturing them.
        std::function<void(SceneObject& back, SceneObject& front, UiTest& t)> arrange;
        Vec2 releaseAt;
        Journal clicks;
    };
    const std::vector<Case> cases = {
        {"later sibling lies on top", [](auto&, auto&, auto&) {}, kCentre, {"front"}},
        {"inactive front", [](auto&, auto& f, auto&) { f.setActive(false); }, kCentre, {"back"}},
        {"front not interactable takes the press and does nothing",
         [](auto&, auto& f, auto&) { f.template get<Button>()->interactable = false; },
         kCentre,
         {}},
        {"front's touch reception off lets it through",
         [](auto&, auto& f, auto&) { f.template get<Image>()->touchReception = false; },
         kCentre,
         {"back"}},
        {"front scaled to nothing",
         [](auto&, auto& f, auto&) { f.transform().setLocalScale(Vec3::zero()); },
         kCentre,
         {"back"}},
        {"front's button switched off: the press bubbles to the parent's",
         [](auto& b, auto& f, auto&) {
             // Bubbling follows parents: left as a sibling, front would have only the canvas above
             // it, which has no button to take the press.
             f.setParent(&b, false);
             f.template get<Button>()->setEnabled(false);
         },
         kCentre,
         {"back"}},
        {"released off the button", [](auto&, auto&, auto&) {}, Vec2{540, 100}, {}},
        {"released on another button", [](auto&, auto&, auto&) {}, Vec2{540 + 150, 960}, {}},
        {"a canvas made later lies on top at equal sort order",
         [](auto&, auto&, UiTest& t) { t.overlay(0); },
         kCentre,
         {"popup"}},
        {"a canvas made later with a lower sort order lies beneath",
         [](auto&, auto&, UiTest& t) { t.overlay(-1); },
         kCentre,
         {"front"}},
    };
    for (const Case& c : cases) {
        // Every case gets a new runtime, so changes made by arrange do not carry over; references
        // from the previous case are dead from here on.
        start();
        SceneObject& back = button("back", *canvas, {}, {400, 400});
        SceneObject& front = button("front", *canvas, {}, {200, 200});
        c.arrange(back, front, *this);
        // Front spans x 440 to 640 and back 340 to 740, so the release at x = 690 lands on back
        // alone. Back still gets no click, because the press began on front.
        pressThenRelease(kCentre, c.releaseAt);
        EXPECT_EQ(journal, c.clicks) << c.what;
    }
}

TEST_F(UiTest, PressBindingActsOnThePressAndAHiddenOverlayGetsNoClick) {
    SceneObject& overlay = button("overlay", *canvas, {}, {1080, 1920});
    overlay.get<Button>()->bindPress(*overlay.get<ClickRecorder>(), "Hide");
    script->press(kCentre);
    runtime->frame();
    EXPECT_EQ(journal, (Journal{"overlay hides"}));
    script->release();
    runtime->frame();
    // Unchanged after the release: a click would have added "overlay" through the Hit binding.
    EXPECT_EQ(journal, (Journal{"overlay hides"}));
}

TEST_F(UiTest, BindingsCallOperationsByNameWithTheirArgument) {
    SceneObject& target = world().create("target");
    auto& recorder = target.add<ClickRecorder>();
    recorder.journal = &journal;
    recorder.label = "target";
    SceneObject& b = button("b", *canvas, {}, {200, 200});
    b.get<Button>()
        ->bindClick(recorder, "Count", 3)
        .bindClick(target, "ClickRecorder", "Say", std::string("hi"))
        .bindClick(target, "", "Count", 7)
        .bindClick(target, "Camera", "Hit");
    tap(kCentre);
    // Entries follow binding order. An empty class name still finds Count on the target, while the
    // missing Camera adds no entry, only the log line checked below.
    EXPECT_EQ(journal, (Journal{"b", "target 3", "target says hi", "target 7"}));
    EXPECT_TRUE(Log::contains("Button \"b\": \"target\" has no Camera for \"Hit\""));

    // A bound object that is gone is reported, and the other bindings still run.
    journal.clear();
    world().destroy(target);
    runtime->frame();
    tap(kCentre);
    EXPECT_EQ(journal, (Journal{"b"}));
    EXPECT_TRUE(Log::contains("Button \"b\": the object bound to \"Count\" is gone"));
}

TEST_F(UiTest, CanvasFitsTheReferenceSizeIntoTheScreen) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    Screen& screen = runtime->addService<Device>(*runtime).screen();
    button("right edge", *canvas, {490, 0, 0}, {100, 100});
    // The expected scale is the smaller of width / 1080 and height / 1920: for 1920 x 1080 that is
    // min(1.78, 0.5625) = 0.5625.
    for (const Case c : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{1080, 2340, 1.0f},
                         Case{1920, 1080, 0.5625f}}) {
        screen.setSize(c.width, c.height, false);
        const Canvas& cv = *canvas->get<Canvas>();
        EXPECT_FLOAT_EQ(cv.scale(), c.scale);
        const Vec2 onScreen = cv.canvasToScreen({490, 0, 0});
        // Canvas coordinates start at the screen's middle: at 1920 x 1080, x = 490 lands at 960 +
        // 490 * 0.5625 = 1235.625.
        EXPECT_FLOAT_EQ(onScreen.x, c.width / 2.0f + 490 * c.scale);
        EXPECT_FLOAT_EQ(onScreen.y, c.height / 2.0f);
        journal.clear();
        tap(onScreen);
        EXPECT_EQ(journal, (Journal{"right edge"})) << c.width << " x " << c.height;
    }
}

// A full-screen shade catches a press anywhere on a screen of any shape, bands beyond the
// reference area included; a plain box of the reference size leaves those bands free.
TEST_F(UiTest, FullScreenBoxCoversEveryScreenShape) {
    struct Case {
        int width;
        int height;
        Vec2 press;
    };
    Screen& screen = runtime->addService<Device>(*runtime).screen();
    SceneObject& shade = button("shade", *canvas, {}, {1080, 1920});
    // Each press lies in a band outside the reference area. At 1080 x 2400 the scale is 1, leaving
    // 240 pixels above and below; at 1536 x 2048 it is about 1.067, so the area is 1152 wide and
    // leaves 192 on each side.
    for (const Case c : {Case{1080, 2400, {2, 2}}, Case{1080, 2400, {1078, 2398}},
                         Case{1536, 2048, {2, 1024}}, Case{1536, 2048, {1534, 3}}}) {
        screen.setSize(c.width, c.height, false);
        for (const bool fill : {true, false}) {
            shade.get<UiRect>()->fillScreen = fill;
            journal.clear();
            tap(c.press);
            EXPECT_EQ(journal, fill ? Journal{"shade"} : Journal{})
                << c.width << " x " << c.height << " at " << c.press.x << ", " << c.press.y
                << (fill ? " full screen" : " reference size");
        }
        // The loop above ends with filling off, so it is turned on again before measuring. The box
        // is in canvas units and needs the scale to become pixels.
        shade.get<UiRect>()->fillScreen = true;
        const Vec2 box = shade.get<UiRect>()->boxSize(*canvas->get<Canvas>());
        const float scale = canvas->get<Canvas>()->scale();
        EXPECT_NEAR(box.x * scale, static_cast<float>(c.width), 0.5f);
        EXPECT_NEAR(box.y * scale, static_cast<float>(c.height), 0.5f);
    }
    // A shade parked at scale 0 still catches nothing.
    shade.transform().setLocalScale({0, 0, 0});
    // Filling is still on here, so only the zero scale keeps the shade from catching this corner
    // press.
    journal.clear();
    tap({2, 2});
    EXPECT_TRUE(journal.empty());
}

TEST(ImageFill, AmountIsKeptWithinZeroAndOne) {
    struct Case {
        float set;
        float kept;
    };
    Image image;
    // Not-a-number has to become 0 as well; if it were kept, the comparison would fail, since it
    // equals nothing, itself included.
    for (const Case c : {Case{0.25f, 0.25f}, Case{-0.2f, 0.0f}, Case{1.7f, 1.0f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                         Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        image.setFillAmount(c.set);
        EXPECT_EQ(image.fillAmount(), c.kept) << c.set;
    }
    // A bar drained by a per-frame step past its end rests at empty.
    image.setFillAmount(1.0f);
    // Each step takes about 0.0033, so the bar empties after roughly 300 steps and the remaining
    // ones push against the lower limit.
    for (int frame = 0; frame < 400; ++frame) {
        image.setFillAmount(image.fillAmount() - 0.2f / 60.0f);
    }
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

}  // namespace
}  // namespace quorvik::test
