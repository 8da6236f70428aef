/*
 * Checks the drop game's scenery scripts by running frames on a fixed clock and reading the
 * resulting colours, skies and headings. The ColourManager tests follow its index and road
 * material through timed changes. The random changers share one loop that builds each with one,
 * two and three entries and collects what shows. The rock test turns many rocks at once and looks
 * at how the turns are spread.
 */
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "drop/run/ColourManager.h"
#include "drop/run/camcolor.h"
#include "drop/run/lightcolor.h"
#include "drop/run/plattexchange.h"
#include "drop/run/rockRotate.h"
#include "drop/run/skyboxchangesss.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/time/FixedClock.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// Differs from every entry of kCycle, so a colour not yet changed cannot be mistaken for a picked
// one.
const Color kStart = Color::bytes(12, 14, 40);
const std::vector<Color> kCycle = {Color::bytes(0, 214, 255), Color::bytes(255, 64, 160),
                                   Color::bytes(120, 255, 90), Color::bytes(255, 170, 0),
                                   Color::bytes(160, 90, 255)};

// Blended colours go through float arithmetic, so each channel gets a small tolerance instead of
// an exact comparison.
void expectColour(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

class DropSceneryTest : public RuntimeTest {
  protected:
    // The cast is to a reference, so a runtime with another kind of clock throws here instead of
    // quietly keeping its own step.
    void setFrameSeconds(double seconds) {
        dynamic_cast<FixedClock&>(runtime->clock()).setStep(seconds);
    }

    // The fields are filled in while the build scope is open, before any frame runs. The object
    // stays in the world until the test destroys it.
    ColourManager& colourManager(float timee, int mColor, bool reatable = true) {
        World::Build build(world());
        auto& c = world().create("Road").add<ColourManager>();
        c.timee = timee;
        c.mColor = mColor;
        c.reatable = reatable;
        c.startColor = kStart;
        c.endColor = kCycle;
        c.roadMaterial = Material::make("Road");
        return c;
    }
};

TEST_F(DropSceneryTest, ColourManagerBlendsByItsPeriodAndStepsEveryPeriod) {
    struct Case {
        float timee;
        float blend;
        // Seconds of the first changes: the first after 1 s, then one every `timee`.
        std::vector<double> changes;
    };
    // Here the blend equals the period up to 1: 5 s and 1 s show the full entry, 0.5 s only half
    // of it. The first change comes at 1 s whatever the period, so 5 s gives 1, 6 and 11.
    const Case cases[] = {
        {5.0f, 1.0f, {1.0, 6.0, 11.0}},
        {1.0f, 1.0f, {1.0, 2.0, 3.0}},
        {0.5f, 0.5f, {1.0, 1.5, 2.0, 2.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("timee " + std::to_string(c.timee));
        ColourManager& cycle = colourManager(c.timee, 2);
        const Material& road = *cycle.roadMaterial;
        runtime->frame();
        // Times are measured from the end of the first frame, in which the manager starts, because
        // the runtime's clock carries on from case to case.
        const double start = runtime->time().sinceStart();
        int expectedIndex = 2;
        for (double at : c.changes) {
            // Just before the change the colour is still the last one; just after, the next.
            while (runtime->time().sinceStart() - start < at - 0.05) {
                runtime->frame();
            }
            EXPECT_EQ(cycle.mColor, expectedIndex) << "before " << at << " s";
            const Color& entry = kCycle[static_cast<std::size_t>(expectedIndex)];
            if (c.blend == 1.0f) {
                // A period of 1 s or more shows the entry itself.
                EXPECT_EQ(road.color(), entry);
                EXPECT_EQ(road.color("_GlowColor"), entry);
            } else {
                // With entry 2, (120, 255, 90), half way from (12, 14, 40) is (66, 134.5, 65) in
                // byte terms. The road colour and the glow must both show it.
                const Color shown = Color::lerp(kStart, entry, c.blend);
                expectColour(road.color(), shown);
                expectColour(road.color("_GlowColor"), shown);
            }
            runtime->runFrames(6);
            // Five is the number of entries in kCycle: from 2 the index goes to 3, 4, 0 and then
            // 1.
            expectedIndex = (expectedIndex + 1) % 5;
            EXPECT_EQ(cycle.mColor, expectedIndex) << "after " << at << " s";
        }
        // Removes this case's manager so that only the next one runs in the following case.
        world().destroy(cycle.object());
    }
}

TEST_F(DropSceneryTest, ColourIndexRunsToFourThenBackToZero) {
    struct Case {
        int start;
        std::vector<int> visits;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 0, 1}},
        {3, {4, 0, 1}},
        {4, {0, 1}},
        // A start value above 4 goes to 0 at the first change.
        {7, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.start));
        ColourManager& cycle = colourManager(1.0f, c.start);
        // Half a second in, the first change is still to come. Each later step of 60 frames then
        // lands half way between two changes, so rounding in the clock cannot decide a check. From
        // 3 the index reads 3 at 0.5 s, 4 at 1.5 s and 0 at 2.5 s.
        runtime->runFrames(30);
        EXPECT_EQ(cycle.mColor, c.start);
        for (int expected : c.visits) {
            runtime->runFrames(60);
            EXPECT_EQ(cycle.mColor, expected);
        }
        world().destroy(cycle.object());
    }
}

TEST_F(DropSceneryTest, ColourManagerLeavesTheMaterialAloneWhenNotRepeatable) {
    ColourManager& cycle = colourManager(5.0f, 0, false);
    // Seventy frames pass the first change at 1 s. The index must still advance from 0 to 1, while
    // the material never receives a glow colour.
    runtime->runFrames(70);
    EXPECT_FALSE(cycle.roadMaterial->hasColor("_GlowColor"));
    EXPECT_EQ(cycle.mColor, 1);
}

// The random changers draw from 0 to (entries - 2): the last entry is never picked, and with
// one or two entries the first always is.
TEST_F(DropSceneryTest, RandomChangersNeverPickTheLastOfSeveralEntries) {
    // The skybox changer's case reads and writes its sky through this service, so it must exist
    // before any changer is built.
    runtime->addService<RenderSettings>();
    // Loading it clears the world between two changers.
    defineScene(0, "Empty", {});
    struct Changer {
        const char* name;
        double period;
        // Builds the changer with `entries` colours and returns which entry shows (-1: none).
        std::function<std::function<int()>(World&, int entries)> build;
    };
    // Finds an entry by exact comparison, which works because the changers show entries unblended
    // and the entries all differ.
    auto colourIndex = [](const std::vector<Color>& colours, const Color& shown) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            if (colours[i] == shown) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // Takes the first entries of kCycle, so the count must not exceed five.
    auto palette = [](int entries) {
        return std::vector<Color>(kCycle.begin(), kCycle.begin() + entries);
    };
    const Changer changers[] = {
        {"camcolor", 10.0,
         [&](World& w, int entries) -> std::function<int()> {
             SceneObject& o = w.create("Main Camera");
             auto& camera = o.add<Camera>();
             camera.isMain = true;
             camera.backgroundColor = kStart;
             o.add<camcolor>().colors = palette(entries);
             // The probe is called after build has returned, so it copies the count and the
             // helpers. The camera itself belongs to the world, so the probe is good only until
             // the scene is loaded again.
             return [&camera, entries, palette, colourIndex] {
                 return colourIndex(palette(entries), camera.backgroundColor);
             };
         }},
        {"lightcolor", 5.0,
         [&](World& w, int entries) -> std::function<int()> {
             SceneObject& o = w.create("Light");
             auto& light = o.add<Light>();
             light.color = kStart;
             auto& changer = o.add<lightcolor>();
             changer.mylight = &light;
             changer.colors = palette(entries);
             return [&light, entries, palette, colourIndex] {
                 return colourIndex(palette(entries), light.color);
             };
         }},
        {"plattexchange", 3.0,
         [&](World& w, int entries) -> std::function<int()> {
             SceneObject& o = w.create("Platform");
             auto& renderer = o.add<MeshRenderer>("ring", Material::make("Plat"));
             renderer.material().setColor(kStart);
             auto& changer = o.add<plattexchange>();
             changer.rend = &renderer;
             changer.mycolors = palette(entries);
             return [&renderer, entries, palette, colourIndex] {
                 // The material is fetched through the renderer at each call, so the probe sees
                 // whichever one the renderer holds by then.
                 return colourIndex(palette(entries), renderer.material().color());
             };
         }},
        {"skyboxchangesss", 3.0,
         [&](World& w, int entries) -> std::function<int()> {
             std::vector<std::shared_ptr<Material>> skies;
             for (int i = 0; i < entries; ++i) {
                 skies.push_back(Material::make("Sky" + std::to_string(i)));
             }
             w.create("Sky").add<skyboxchangesss>().skyboxes = skies;
             auto* settings = w.runtime().service<RenderSettings>();
             // With no sky set the probe gives -1, even if an earlier case left one in the
             // service. Skies are told apart by pointer, not by colour.
             settings->skybox = nullptr;
             return [settings, skies] {
                 for (std::size_t i = 0; i < skies.size(); ++i) {
                     if (settings->skybox == skies[i]) {
                         return static_cast<int>(i);
                     }
                 }
                 return -1;
             };
         }},
    };
    struct Entries {
        int count;
        std::set<int> picked;
    };
    // Three entries allow 0 and 1. Two allow only 0, and so does one, although entries - 2 is then
    // -1.
    const Entries entryCases[] = {{1, {0}}, {2, {0}}, {3, {0, 1}}};
    // Long frames keep the run short: a period of 3 s takes six frames.
    setFrameSeconds(0.5);
    for (const Changer& changer : changers) {
        for (const Entries& entries : entryCases) {
            SCOPED_TRACE(std::string(changer.name) + " with " + std::to_string(entries.count));
            std::function<int()> shown;
            {
                World::Build build(world());
                shown = changer.build(world(), entries.count);
            }
            // It starts in the first frame; its first change comes a second later.
            runtime->runFrames(2);
            EXPECT_EQ(shown(), -1);
            std::set<int> picked;
            // Two frames make a second, so this spans 30 periods: 600 frames for 10 s, 180 for 3
            // s. With two equally likely entries, missing one in some 30 draws is about a one in
            // 500 million chance.
            const int frames = static_cast<int>(changer.period * 2.0 * 30.0);
            for (int f = 0; f < frames; ++f) {
                runtime->frame();
                // The first change must show by the first pass of this loop, the third frame in
                // all; otherwise -1 enters the set and the comparison fails.
                picked.insert(shown());
            }
            EXPECT_EQ(picked, entries.picked);
            runtime->loadNow(0);
        }
    }
}

// Heading about the vertical axis in [0, 360).
float headingOf(const SceneObject& o) {
    const Vec3 f = o.transform().forward();
    const float degrees = std::atan2(f.x, f.z) * 180.0f / std::numbers::pi_v<float>;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

TEST_F(DropSceneryTest, RockTurnsByAMultipleOf10DegreesOnceAndNeverAFullTurn) {
    constexpr int kRocks = 720;
    // A start other than 0 shows that the turn is added to the placed heading instead of replacing
    // it.
    constexpr float kPlaced = 5.0f;
    std::vector<SceneObject*> rocks;
    {
        World::Build build(world());
        for (int i = 0; i < kRocks; ++i) {
            SceneObject& rock = world().create("Rock");
            rock.transform().setEulerAngles({0.0f, kPlaced, 0.0f});
            rock.add<rockRotate>();
            rocks.push_back(&rock);
        }
    }
    runtime->frame();
    std::array<int, 36> turns{};
    for (const SceneObject* rock : rocks) {
        // Adding 360 before the remainder keeps it from going negative. A rock turned by 350 heads
        // 355, and 355 - 5 + 360 = 710 leaves 350.
        const float turn = std::fmod(headingOf(*rock) - kPlaced + 360.0f, 360.0f);
        const long step = std::lround(turn / 10.0f);
        EXPECT_NEAR(turn, 10.0f * static_cast<float>(step), 1e-3f);
        // Rounding can put an unturned rock a hair below 5, which reads as nearly 360 and gives
        // step 36; the remainder counts it as 0.
        turns[static_cast<std::size_t>(step % 36)] += 1;
        // It turns once and goes.
        EXPECT_EQ(rock->get<rockRotate>(), nullptr);
    }
    // All 36 turns from 0 to 350 come up about equally; a draw that could reach 360 would show
    // as twice as many rocks left facing where they were placed.
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_GT(turns[i], 5) << i * 10 << " degrees";
        EXPECT_LT(turns[i], 34) << i * 10 << " degrees";
    }
}

}  // namespace
}  // namespace quorvik::test
