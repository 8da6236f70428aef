/*
 * Checks the reflection effect by the device calls it makes, not by pixels. The fixture builds a
 * runtime, a camera and the effect, and a frame clears the recorded log, runs the effect once and
 * hands back a copy of the log. Small helpers pick draws, passes or calls of one kind out of that
 * copy, and the tests compare targets with inputs by texture handle to follow data from pass to
 * pass. The effect keeps its accumulation textures and previous matrix between frames, so several
 * tests depend on how many frames ran before a check.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Registry.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingGraphicsDevice.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "shared/effects/ScreenSpaceLocalReflection.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

using Kind = RecordingGraphicsDevice::Kind;
using Call = RecordingGraphicsDevice::Call;
using Quality = ScreenSpaceLocalReflection::Quality;

// A 540 x 960 camera with the effect on it, drawn with a recording device: each frame() is one
// call of the effect with a source image and the screen as its destination.
class ReflectionTest : public RuntimeTest {
  protected:
    // The recording device comes from its member initializer, so it exists before this body runs
    // and can create the source at the end. The source needs its handle before the first frame,
    // because the tests recognise it in the recorded calls by that handle.
    ReflectionTest() {
        screen = &runtime->addService<Device>(*runtime).screen();
        screen->setSize(540, 960, false);
        SceneObject& object = world().create("Main Camera");
        object.transform().setLocalPosition({0.0f, 2.0f, -6.0f});
        object.transform().setEulerAngles({15.0f, 0.0f, 0.0f});
        camera = &object.add<Camera>();
        effect = &object.add<ScreenSpaceLocalReflection>();
        effect->shader.name = "reflection";
        RenderTexture::Description d;
        d.width = 540;
        d.height = 960;
        source = std::make_shared<RenderTexture>(d);
        device->create(*source);
    }

    // One frame; the calls it made.
    std::vector<Call> frame() {
        // Without this the log would still hold the calls of earlier frames, and the pass lists
        // and counts would cover more than one frame.
        device->clearCalls();
        effect->renderImage(*device, *camera, *source, nullptr);
        // Returned by value, so a later frame() leaves this list unchanged and two frames can be
        // compared side by side.
        return device->calls();
    }

    // The pointers lead into the caller's vector, so it has to outlive them: keep the frame in a
    // local, or use the result within the same expression.
    static std::vector<const Call*> draws(const std::vector<Call>& calls) {
        std::vector<const Call*> out;
        for (const Call& c : calls) {
            if (c.kind == Kind::Blit || c.kind == Kind::DrawMesh) {
                out.push_back(&c);
            }
        }
        return out;
    }
    static std::vector<int> passes(const std::vector<Call>& calls) {
        std::vector<int> out;
        for (const Call* c : draws(calls)) {
            out.push_back(c->pass);
        }
        return out;
    }
    // A missing texture gives 0, the same number the composite's target has when it draws to the
    // screen, so a 0 must be read by where it came from.
    static std::uint32_t handleOf(const std::shared_ptr<RenderTexture>& t) {
        return t != nullptr ? t->handle() : 0;
    }
    static std::uint32_t input(const Call& c, const char* name) {
        return handleOf(c.material->texture(name));
    }
    // The same lifetime rule as for draws() holds: the result points into the vector passed in.
    static std::vector<const Call*> ofKind(const std::vector<Call>& calls, Kind kind) {
        std::vector<const Call*> out;
        for (const Call& c : calls) {
            if (c.kind == kind) {
                out.push_back(&c);
            }
        }
        return out;
    }

    // The three raw pointers are borrowed from the runtime and the scene object, so they are valid
    // only as long as those live.
    Screen* screen = nullptr;
    Camera* camera = nullptr;
    ScreenSpaceLocalReflection* effect = nullptr;
    // Held by a shared pointer that a test may replace; frame() then draws with the new device, on
    // which the source must be created again.
    std::shared_ptr<RecordingGraphicsDevice> device = std::make_shared<RecordingGraphicsDevice>();
    std::shared_ptr<RenderTexture> source;
};

// The passes run in order, each reading what the one before wrote: with the blur on the
// accumulation reads the second blur's result, with blurNum 0 the unblurred trace.
TEST_F(ReflectionTest, PassesRunInOrderAndHandOnTheirResults) {
    struct Case {
        std::uint32_t blurNum;
        std::vector<int> passes;
    };
    for (const Case& c : {Case{3, {0, 1, 1, 2, 3}}, Case{0, {0, 2, 3}}}) {
        SCOPED_TRACE(c.blurNum);
        effect->blurNum = c.blurNum;
        // Read before the frame, since the frame changes which texture sits in slot 1. In the
        // first case no frame has run yet and this may be 0, which the check on the accumulation's
        // input allows for.
        const std::uint32_t previous = handleOf(effect->accumulationTextures()[1]);
        const auto calls = frame();
        // An assertion rather than an expectation, because the fixed indexes below would run past
        // the end if a pass were missing.
        ASSERT_EQ(passes(calls), c.passes);
        const auto d = draws(calls);
        const Call& trace = *d.front();
        EXPECT_EQ(trace.kind, Kind::Blit);
        EXPECT_EQ(trace.source, source->handle());
        const std::uint32_t r = trace.target;
        // Follows the texture that the accumulation should read: the trace's target, replaced by
        // the second blur's target when the blur runs.
        std::uint32_t accumulated = r;
        if (c.blurNum > 0) {
            const Call& bx = *d[1];
            const Call& by = *d[2];
            EXPECT_EQ(bx.kind, Kind::DrawMesh);
            EXPECT_EQ(bx.name, "Quad");
            EXPECT_EQ(bx.transform, Mat4::identity());
            EXPECT_EQ(input(bx, "_ReflectionTexture"), r);
            // The first two numbers are the blur's offset along one axis and the third is blurNum.
            // With 3 the passes get (1, 0, 3, 0) and then (0, 1, 3, 0), across first and then
            // down.
            EXPECT_EQ(bx.material->vector("_BlurParams"), Vec4(1, 0, 3, 0));
            EXPECT_EQ(input(by, "_ReflectionTexture"), bx.target);
            EXPECT_EQ(by.material->vector("_BlurParams"), Vec4(0, 1, 3, 0));
            // A pass must not read the texture it draws into, so neighbouring targets have to
            // differ. The second blur is only compared with the first, so writing back into the
            // trace's texture would pass.
            EXPECT_NE(bx.target, r);
            EXPECT_NE(by.target, bx.target);
            accumulated = by.target;
        }
        // Counted from the end so that it fits both cases: index 3 of five draws with the blur,
        // index 1 of three without.
        const Call& accumulate = *d[d.size() - 2];
        EXPECT_EQ(accumulate.kind, Kind::DrawMesh);
        EXPECT_EQ(input(accumulate, "_ReflectionTexture"), accumulated);
        // The new accumulation goes into texture 0 from the previous one, and ends in slot 1.
        EXPECT_EQ(input(accumulate, "_PreAccumulationTexture"),
                  previous != 0 ? previous : handleOf(effect->accumulationTextures()[0]));
        EXPECT_EQ(accumulate.target, handleOf(effect->accumulationTextures()[1]));
        const Call& composite = *d.back();
        EXPECT_EQ(composite.kind, Kind::Blit);
        EXPECT_EQ(composite.source, source->handle());
        EXPECT_EQ(composite.target, 0u) << "the screen";
        EXPECT_EQ(input(composite, "_AccumulationTexture"), accumulate.target);
    }
}

TEST_F(ReflectionTest, ParametersAndMatricesReachTheShader) {
    // Four different values, so that two swapped components of the packed vector would show.
    effect->raytraceMaxLength = 3.0f;
    effect->raytraceMaxThickness = 0.4f;
    effect->reflectionEnhancer = 2.0f;
    effect->accumulationBlendRatio = 0.25f;
    // Taken before any frame and before the camera moves, so it can stand for the old view further
    // down.
    const Mat4 viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const auto first = frame();
    const Call& trace = *draws(first).front();
    EXPECT_EQ(trace.material->vector("_Params1"), Vec4(3.0f, 0.4f, 2.0f, 0.25f));
    EXPECT_EQ(trace.material->matrix("_ViewProj"), viewProj);
    EXPECT_EQ(trace.material->matrix("_InvViewProj"), viewProj.inverse());
    // The first frame blends against itself; later ones against the frame before.
    EXPECT_EQ(draws(first)[3]->material->matrix("_PreViewProj"), viewProj);
    // The second frame must still blend with the matrix from before this move. By its end the
    // effect has stored the new one, which is why previousViewProjection() no longer equals
    // viewProj.
    camera->transform().setLocalPosition({1.0f, 2.0f, -6.0f});
    const auto second = frame();
    EXPECT_EQ(draws(second)[3]->material->matrix("_PreViewProj"), viewProj);
    EXPECT_NE(effect->previousViewProjection(), viewProj);
}

TEST_F(ReflectionTest, QualityPicksExactlyOneKeyword) {
    struct Case {
        Quality quality;
        const char* keyword;
    };
    const char* all[] = {"QUALITY_HIGH", "QUALITY_MIDDLE", "QUALITY_LOW"};
    // The value 7 names no quality and must fall to the low keyword, so that some keyword is on
    // even for an unknown setting.
    for (const Case& c :
         {Case{Quality::High, "QUALITY_HIGH"}, Case{Quality::Middle, "QUALITY_MIDDLE"},
          Case{Quality::Low, "QUALITY_LOW"}, Case{static_cast<Quality>(7), "QUALITY_LOW"}}) {
        SCOPED_TRACE(c.keyword);
        effect->quality = c.quality;
        const auto calls = frame();
        const EffectMaterial& m = *draws(calls).front()->material;
        // The same effect serves all the cases, so checking the other keywords too catches one
        // left on from the case before.
        for (const char* k : all) {
            EXPECT_EQ(m.isKeywordEnabled(k), std::string(k) == c.keyword) << k;
        }
    }
}

// Both accumulation textures are kept at the working size: made cleared to transparent black
// on the first frame, kept while the size holds, made again cleared when the camera's size
// changes or the device lost them.
TEST_F(ReflectionTest, AccumulationTexturesFollowTheWorkingSize) {
    auto madeAndCleared = [](const std::vector<Call>& calls, int width,
                             int height) -> std::vector<std::uint32_t> {
        const auto made = ofKind(calls, Kind::Create);
        std::vector<std::uint32_t> accumulation;
        for (const Call* c : made) {
            // Random write marks out the accumulation textures among the textures a frame creates;
            // the others are passed over here.
            if (c->description.randomWrite) {
                accumulation.push_back(c->target);
                EXPECT_EQ(c->description.width, width);
                EXPECT_EQ(c->description.height, height);
                EXPECT_EQ(c->description.depthBits, 0);
                EXPECT_EQ(c->description.format, RenderTextureFormat::ARGB32);
                EXPECT_EQ(c->description.filter, TextureFilter::Bilinear);
                EXPECT_FALSE(c->description.mipmaps);
                EXPECT_FALSE(c->description.autoGenerateMips);
            }
        }
        EXPECT_EQ(accumulation.size(), 2u);
        for (std::uint32_t handle : accumulation) {
            // Made the target, then cleared in colour only.
            auto it = std::find_if(calls.begin(), calls.end(), [&](const Call& c) {
                return c.kind == Kind::SetTarget && c.target == handle;
            });
            // The end is tested before the step, and the step leads to the call right after the
            // first SetTarget of this texture. The clear must be that very call: a draw in between
            // would blend with undefined contents.
            if (it == calls.end() || ++it == calls.end()) {
                ADD_FAILURE() << "texture #" << handle << " was never cleared";
                continue;
            }
            EXPECT_EQ(it->kind, Kind::Clear);
            EXPECT_TRUE(it->clearColour);
            EXPECT_FALSE(it->clearDepth);
            EXPECT_EQ(it->clearValue, Color(0, 0, 0, 0));
        }
        return accumulation;
    };
    // Half of 540 x 960. The handles are kept to find these two textures among the releases after
    // the resize.
    const auto first = madeAndCleared(frame(), 270, 480);
    EXPECT_TRUE(ofKind(frame(), Kind::Create).empty()) << "kept while the size holds";

    screen->setSize(600, 800, false);
    const auto resized = frame();
    std::vector<std::uint32_t> released;
    for (const Call* c : ofKind(resized, Kind::Release)) {
        released.push_back(c->target);
    }
    // Looked up one by one, as the resized frame may release other textures as well.
    for (std::uint32_t old : first) {
        EXPECT_NE(std::find(released.begin(), released.end(), old), released.end());
    }
    madeAndCleared(resized, 300, 400);

    device->loseEverything();
    // The source was lost with everything else and has to exist again before the effect can read
    // it.
    device->create(*source);
    madeAndCleared(frame(), 300, 400);
}

TEST_F(ReflectionTest, SmoothnessBlurRunsOnlyWhenAskedFor) {
    const auto off = frame();
    const Call& composite = *draws(off).back();
    EXPECT_FALSE(composite.material->isKeywordEnabled("USE_SMOOTHNESS"));
    EXPECT_FALSE(composite.material->hasTexture("_SmoothnessTexture"));

    effect->useSmoothness = true;
    effect->maxSmoothness = 6;
    effect->blurOffset = {2.0f, 3.0f};
    const auto on = frame();
    // Pass 1 serves both blurs: draws 1 and 2 work on the trace, draws 4 and 5 on the
    // accumulation. The accumulation itself stays at index 3.
    ASSERT_EQ(passes(on), (std::vector<int>{0, 1, 1, 2, 1, 1, 3}));
    const auto d = draws(on);
    const Call& sx = *d[4];
    const Call& sy = *d[5];
    EXPECT_EQ(input(sx, "_ReflectionTexture"), d[3]->target) << "the accumulation just made";
    // Here blurOffset gives the axis steps and maxSmoothness the third number: (2, 0, 6, 0), then
    // (0, 3, 6, 0).
    EXPECT_EQ(sx.material->vector("_BlurParams"), Vec4(2, 0, 6, 0));
    EXPECT_EQ(input(sy, "_ReflectionTexture"), sx.target);
    EXPECT_EQ(sy.material->vector("_BlurParams"), Vec4(0, 3, 6, 0));
    EXPECT_TRUE(d.back()->material->isKeywordEnabled("USE_SMOOTHNESS"));
    EXPECT_EQ(input(*d.back(), "_SmoothnessTexture"), sy.target);

    // The keyword must go off again after a frame that had it on, not just be absent at the start.
    effect->useSmoothness = false;
    EXPECT_FALSE(draws(frame()).back()->material->isKeywordEnabled("USE_SMOOTHNESS"));
}

TEST_F(ReflectionTest, NothingIsDrawnWithoutAShader) {
    effect->shader.name.clear();
    // With an empty name the effect makes no device call at all, not even to create textures; the
    // unknown shader below is only held to drawing nothing.
    EXPECT_TRUE(frame().empty());

    // A shader the device does not have counts as none, with one error line.
    device = std::make_shared<RecordingGraphicsDevice>(std::set<std::string>{"other"});
    device->create(*source);
    effect->shader.name = "reflection";
    EXPECT_TRUE(draws(frame()).empty());
    // A second frame on purpose: the error must be logged once, not once a frame.
    EXPECT_TRUE(draws(frame()).empty());
    const auto& lines = Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& l) {
                                return l.level == LogLevel::Error &&
                                       l.text.find("no shader \"reflection\"") != std::string::npos;
                            }),
              1);
}

TEST_F(ReflectionTest, TemporariesGoBackEveryFrame) {
    // Makes the frame run both blurs, so the three pooled textures are shown to be enough for the
    // longest list of passes.
    effect->useSmoothness = true;
    for (int i = 0; i < 5; ++i) {
        const auto calls = frame();
        EXPECT_EQ(device->temporariesInUse(), 0u);
        // R, X and Y come from the pool, which lends the same three each frame.
        EXPECT_EQ(device->temporariesPooled(), 3u);
        // The first frame has to create its textures; from the second on, everything must be
        // reused.
        if (i > 0) {
            EXPECT_TRUE(ofKind(calls, Kind::Create).empty());
        }
        device->endFrame();
    }
}

TEST_F(ReflectionTest, WorkingSizeIsTruncated) {
    struct Case {
        int width;
        int height;
        float resolution;
        int expectedWidth;
        int expectedHeight;
    };
    // The cases tell truncation from rounding: 541 x 0.33 is 178.53 and gives 178, 1920 x 0.33 is
    // 633.6 and gives 633. At resolution 0 each side is held to 1, so a texture can still be made.
    for (const Case& c : {Case{540, 960, 0.5f, 270, 480}, Case{541, 961, 0.5f, 270, 480},
                          Case{541, 961, 0.33f, 178, 317}, Case{1080, 1920, 0.33f, 356, 633},
                          Case{541, 961, 0.0f, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                     std::to_string(c.resolution));
        screen->setSize(c.width, c.height, false);
        effect->resolution = c.resolution;
        EXPECT_EQ(effect->width(), c.expectedWidth);
        EXPECT_EQ(effect->height(), c.expectedHeight);
        frame();
        for (const auto& t : effect->accumulationTextures()) {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->width(), c.expectedWidth);
            EXPECT_EQ(t->height(), c.expectedHeight);
        }
    }
}

// The effect gives its accumulation textures back when it goes, so a session that switches
// scenes for long keeps none of them.
TEST_F(ReflectionTest, AccumulationTexturesAreReleasedWithTheEffect) {
    frame();
    const std::size_t held = device->texturesHeld();
    // The handles are read now because the effect, and its list of textures, will be gone when
    // they are compared.
    const std::uint32_t a = handleOf(effect->accumulationTextures()[0]);
    const std::uint32_t b = handleOf(effect->accumulationTextures()[1]);
    device->clearCalls();
    // The camera and the effect sit on this object, so neither pointer may be used from here on.
    // The checks wait for a runtime frame, which leaves room for the removal to happen there.
    world().destroy(camera->object());
    runtime->frame();
    EXPECT_EQ(device->texturesHeld(), held - 2);
    std::vector<std::uint32_t> released;
    for (const Call* c : ofKind(device->calls(), Kind::Release)) {
        released.push_back(c->target);
    }
    // Compared as a whole, so the order matters, slot 0 before slot 1, and no other texture may be
    // released.
    EXPECT_EQ(released, (std::vector<std::uint32_t>{a, b}));
}

TEST_F(ReflectionTest, SettingsByNameKeepToTheirRanges) {
    const ClassInfo& info = *Registry::shared().find("ScreenSpaceLocalReflection");
    struct Case {
        const char* field;
        Value written;
        Value read;
        const char* group;
    };
    // Most cases write past one end of a range and read back that end, as 12 gives 10 and -1 gives
    // 0 for blurNum. The last is within its range and must come back unchanged.
    for (const Case& c :
         {Case{"resolution", 2.0f, 1.0f, "Quality"}, Case{"blurNum", 12, 10, "Blur"},
          Case{"blurNum", -1, 0, "Blur"}, Case{"reflectionEnhancer", -1.0f, 0.0f, "Reflection"},
          Case{"maxSmoothness", 1, 3, "Smoothness"},
          Case{"accumulationBlendRatio", 0.5f, 0.5f, "Accumulation"}}) {
        SCOPED_TRACE(c.field);
        const FieldInfo* f = info.findField(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->group, c.group);
        // Scene files are held to the range; writes by name are clamped into it.
        EXPECT_EQ(f->check(c.written).empty(), c.written == c.read);
        EXPECT_TRUE(f->write(effect, 0, c.written));
        EXPECT_EQ(f->read(effect, 0), c.read);
    }
    EXPECT_EQ(info.findField("quality")->read(effect, 0), Value(1)) << "Middle by default";
    EXPECT_TRUE(info.findField("shader")->group.empty());
}

}  // namespace
}  // namespace quorvik::test
