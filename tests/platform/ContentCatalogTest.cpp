#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/content/ContentCatalog.h"
#include "platform/content/MeshShapes.h"

namespace quorvik {
namespace {

// The platform's own content is there without any game; a name entered again takes the later
// builder; names that are not entered give no picture or mesh, and a soft blip for a clip.
TEST(ContentCatalog, GeneralEntriesReplacedEntriesAndUnknownNames) {
    ContentCatalog& catalog = ContentCatalog::shared();
    for (const char* mesh : {"quad", "plane", "box", "sphere", "cylinder", "tube"}) {
        ASSERT_NE(catalog.mesh(mesh), nullptr) << mesh;
        EXPECT_FALSE(catalog.mesh(mesh)->make().vertices.empty()) << mesh;
    }
    EXPECT_EQ(catalog.paint("button")->border, 36);
    EXPECT_TRUE(catalog.hasPicture("soft_dot"));

    catalog.addPicture("test_twice", [] { return Picture{1, 1, 0, false, {1, 2, 3, 4}}; });
    catalog.addPicture(
        "test_twice",
        [] {
            return Picture{1, 1, 0, false, {5, 6, 7, 8}};
        },
        ContentCatalog::Pattern::GlowBand);
    EXPECT_EQ(catalog.paint("test_twice")->rgba[0], 5);
    EXPECT_EQ(catalog.pattern("test_twice"), ContentCatalog::Pattern::GlowBand);
    EXPECT_EQ(catalog.pattern("button"), ContentCatalog::Pattern::None);

    EXPECT_FALSE(catalog.paint("test_no_such_picture").has_value());
    EXPECT_EQ(catalog.mesh("test_no_such_mesh"), nullptr);
    const std::vector<float> blip = catalog.synthesize("test_no_such_clip", 0.1f, 8000);
    EXPECT_EQ(blip.size(), 800u);
    EXPECT_GT(std::abs(blip[40]), 0.05f);
}

// A clip is faded at both ends unless it is entered as a loop, whose end must lead back into
// its start untouched.
TEST(ContentCatalog, ClipsAreFadedUnlessTheyLoop) {
    ContentCatalog& catalog = ContentCatalog::shared();
    const auto level = [](std::vector<float>& out, int) { out.assign(out.size(), 0.5f); };
    catalog.addClip("test_level", level);
    catalog.addClip("test_level_loop", level, ContentCatalog::ClipEnds::Loop);
    const std::vector<float> faded = catalog.synthesize("test_level", 0.5f, 8000);
    const std::vector<float> loop = catalog.synthesize("test_level_loop", 0.5f, 8000);
    EXPECT_EQ(faded.front(), 0.0f);
    EXPECT_LT(faded.back(), 0.5f);
    EXPECT_EQ(faded[faded.size() / 2], 0.5f);
    EXPECT_EQ(loop.front(), 0.5f);
    EXPECT_EQ(loop.back(), 0.5f);
}

}  // namespace
}  // namespace quorvik
