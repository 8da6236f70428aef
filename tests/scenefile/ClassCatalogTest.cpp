#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppRuntime.h"
#include "platform/core/Registry.h"

namespace quorvik {
namespace {

// Every component class in the sources, as its header declares it.
std::vector<std::string> componentClassesInSources() {
    const std::regex declaration(R"(class (\w+) (?:final )?: public (?:Behaviour|Collider)\b)");
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(QUORVIK_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), declaration), end; m != end; ++m) {
            out.push_back((*m)[1]);
        }
    }
    return out;
}

// A scene file can name a class only when the app enters it in the registry: a component added
// to the sources but not to the class catalogue fails here rather than in a scene.
TEST(ClassCatalog, EveryComponentClassCanBeNamedByAScene) {
    AppRuntime::registerClasses();
    const auto classes = componentClassesInSources();
    ASSERT_GT(classes.size(), 40u);
    for (const std::string& name : classes) {
        // The colliders' common base is never placed by itself.
        if (name == "Collider") {
            continue;
        }
        const ClassInfo* info = Registry::shared().find(name);
        ASSERT_NE(info, nullptr) << name
                                 << " is not in the class catalogue (src/scenes/ClassCatalog.cpp)";
        EXPECT_TRUE(info->canMake()) << name;
    }
}

}  // namespace
}  // namespace quorvik
