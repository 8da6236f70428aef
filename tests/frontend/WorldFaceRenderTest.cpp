#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "frontend/FrontEnd.h"
#include "platform/device/CapturedImage.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text3D.h"
#include "support/IgnoredDriverLeaks.h"
#include "support/OffscreenWindow.h"

namespace quorvik {
namespace {

// The build table's empty page: nothing of its own is drawn.
constexpr int kEmptyScene = 11;
const Color kBackground(0.5f, 0.5f, 0.5f);

struct Pixel {
    int r, g, b;
    int sum() const { return r + g + b; }
    bool operator==(const Pixel&) const = default;
};

Pixel at(const CapturedImage& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// One frame of what `make` adds to the empty page, seen by a camera at z = -10 looking along
// +z over a grey background. Rows are counted from the top.
CapturedImage drawn(const std::function<void(World&)>& make) {
    FrontEnd frontEnd;
    auto runtime = test::offscreenRuntime();
    std::string error;
    EXPECT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(), &error)) << error;
    runtime->loadNow(kEmptyScene);
    World& world = runtime->world();
    SceneObject& eye = world.create("Camera");
    eye.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = eye.add<Camera>();
    camera.isMain = true;
    camera.backgroundColor = kBackground;
    make(world);
    frontEnd.handleEvents();
    runtime->frame();
    CapturedImage image;
    EXPECT_TRUE(frontEnd.capture(image, &error)) << error;
    runtime->shutdown();
    return image;
}

CapturedImage drawnText(float outlineWidth, const Color& outlineColor) {
    return drawn([&](World& world) {
        auto& text = world.create("Counter").add<Text3D>("042");
        text.lineHeight = 1.5f;
        text.outlineWidth = outlineWidth;
        text.outlineColor = outlineColor;
    });
}

// A 3D text's outline is a dark rim round its glyphs, under them: the glyphs keep their pixels
// and the rest of the picture is untouched. A text without one draws as it always did, whatever
// colour its unused outline has.
TEST(WorldFaceRender, TextOutlineRimsTheGlyphsAndOnlyThem) {
    const test::IgnoredDriverLeaks driver;
    const CapturedImage plain = drawnText(0.0f, Color(0.02f, 0.02f, 0.08f, 0.75f));
    const CapturedImage unused = drawnText(0.0f, Color(1.0f, 0.0f, 0.0f, 1.0f));
    const CapturedImage outlined = drawnText(0.06f, Color(0.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_EQ(plain.rgba.size(), outlined.rgba.size());
    EXPECT_EQ(plain.rgba, unused.rgba);

    const Pixel grey = at(plain, 0, 0);
    long glyph = 0;
    long darkenedGlyph = 0;
    long rim = 0;
    long changedAway = 0;
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            const Pixel before = at(plain, x, y);
            const Pixel after = at(outlined, x, y);
            if (before.sum() == 3 * 255) {
                ++glyph;
                // A glyph's edge a hair short of opaque may show the rim by a level.
                darkenedGlyph += after.sum() < before.sum() - 6 ? 1 : 0;
            } else if (before == grey && after.sum() < 60) {
                ++rim;
            }
            // The text stands in the middle third of the rows; nothing else may change.
            if ((y < plain.height / 3 || y > 2 * plain.height / 3) && !(after == before)) {
                ++changedAway;
            }
        }
    }
    EXPECT_GT(glyph, 500) << "the text is drawn";
    EXPECT_EQ(darkenedGlyph, 0) << "the rim lies under the glyphs";
    EXPECT_GT(rim, glyph / 8) << "dark pixels round the glyphs";
    EXPECT_EQ(changedAway, 0);
}

// A picture with a kept border (a UI face, such as "button") on a flat face stretched four times
// wider than high is sliced as the UI slices it: its corners keep their round shape and are
// see-through, its ends reach the face's edges.
TEST(WorldFaceRender, UiFaceOnAQuadKeepsItsRoundCorners) {
    const test::IgnoredDriverLeaks driver;
    constexpr float kWidth = 6.0f;
    constexpr float kHeight = 1.5f;
    const CapturedImage image = drawn([&](World& world) {
        SceneObject& face = world.create("Face");
        face.transform().setLocalScale({kWidth, kHeight, 1.0f});
        auto material = Material::make("Face");
        material->setColor(Color(1.0f, 1.0f, 1.0f));
        material->setTexture(Material::kMainTexture, "button");
        face.add<MeshRenderer>("quad", material);
    });
    const Pixel grey = at(image, 0, 0);
    // The face's box on the picture: the camera shows 2 * 10 * tan(30 degrees) units high.
    const float perUnit =
        static_cast<float>(image.height) / (20.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    const int left = static_cast<int>(std::lround(image.width * 0.5f - kWidth * 0.5f * perUnit));
    const int top = static_cast<int>(std::lround(image.height * 0.5f - kHeight * 0.5f * perUnit));
    const int high = static_cast<int>(std::lround(kHeight * perUnit));
    const auto firstOfFace = [&](int y) {
        for (int x = left - 5; x < image.width / 2; ++x) {
            if (!(at(image, x, y) == grey)) {
                return x - left;
            }
        }
        return image.width;
    };
    EXPECT_EQ(at(image, left + 1, top + 1), grey) << "the corner is see-through";
    EXPECT_LE(std::abs(firstOfFace(top + high / 2)), 2) << "the end reaches the face's edge";
    // The picture's corner is 30 of its 96 pixels: 0.3 of the face's height, not stretched
    // to four times that. Near the top the face begins where that circle does.
    const float radius = 30.0f / 96.0f * static_cast<float>(high);
    const float down = 0.15f * static_cast<float>(high);
    const float curve = radius - std::sqrt(radius * radius - (radius - down) * (radius - down));
    EXPECT_NEAR(firstOfFace(top + static_cast<int>(down)), curve, 0.03f * high);
}

}  // namespace
}  // namespace quorvik
