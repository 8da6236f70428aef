#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "platform/content/ContentCatalog.h"
#include "scenes/GameContent.h"

namespace quorvik {
namespace {

namespace fs = std::filesystem;

// Every picture a scene or template file names is entered by the platform or a game: one that
// is not would be drawn plain white, with only a warning at the first draw.
TEST(ScenePictures, EveryPictureTheScenesNameIsInTheCatalogue) {
    GameContent::registerAll();
    const ContentCatalog& catalog = ContentCatalog::shared();
    const std::regex picture(R"(picture: *"?([A-Za-z0-9_]+))");
    std::set<std::string> named;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(QUORVIK_SOURCE_DIR) / "scenes")) {
        if (entry.path().extension() != ".yaml") {
            continue;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            for (std::sregex_iterator it(line.begin(), line.end(), picture), end; it != end; ++it) {
                named.insert((*it)[1]);
            }
        }
    }
    EXPECT_GT(named.size(), 20u);
    for (const std::string& name : named) {
        EXPECT_TRUE(catalog.hasPicture(name)) << name;
    }
}

}  // namespace
}  // namespace quorvik
