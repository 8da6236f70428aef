/*
 * Holds scenes/kept-unused.txt, the list of described fields that nothing uses, against what the
 * source tree shows. Both tests parse the list and collect the described fields of the game
 * classes from the registry. The first checks the entries on their own; the second compares them
 * with the places the FieldUses finders report. The list is read when the tests run, so editing it
 * needs no rebuild.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AppRuntime.h"
#include "platform/core/Registry.h"
#include "platform/scenefile/SceneLibrary.h"
#include "scenefile/FieldUses.h"
#include "scenes/BuildTable.h"

namespace quorvik::test {
namespace {

namespace fs = std::filesystem;

// The build supplies this path to the top of the source tree, so the tests do not depend on the
// working directory.
const fs::path kRoot = QUORVIK_SOURCE_DIR;
constexpr const char* kListName = "scenes/kept-unused.txt";
constexpr const char* kWordChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

// The list as written: "Class.field" -> its line, and the classes that have a reason line
// ("# Class: why").
struct KeptList {
    // The line number serves only the failure messages.
    std::map<std::string, int> fields;
    std::set<std::string> reasons;
    // Faults met while reading are collected here and not reported at once, because both tests
    // read the list and only the first turns them into failures.
    std::vector<std::string> problems;
};

KeptList readList() {
    KeptList list;
    std::ifstream in(kRoot / kListName);
    if (!in) {
        // Reading goes on after this: getline fails at once on the unopened stream, and the list
        // comes back empty but for the problem.
        list.problems.push_back(std::string(kListName) + " cannot be read");
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = std::string(kListName) + ":" + std::to_string(number) + ": ";
        // Drops trailing blanks and the \r of a file with Windows line ends. For a line of blanks
        // only, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole line is erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.rfind("# ", 0) == 0) {
            // For "# Probe: why" the search starts at 2 and stops at the colon at 7, so the name
            // is the 5 characters from 2. "# Two words: why" stops at the space and stays a plain
            // comment, and "# : why" fails the end > 2 test.
            const std::size_t end = line.find_first_not_of(kWordChars, 2);
            if (end > 2 && end != std::string::npos && line[end] == ':') {
                list.reasons.insert(line.substr(2, end - 2));
            }
        } else if (!line.empty() && line[0] != '#') {
            // emplace leaves an existing entry alone, so a repeated field keeps the number of its
            // first line.
            if (!list.fields.emplace(line, number).second) {
                list.problems.push_back(where + line + " is listed twice");
            }
        }
    }
    return list;
}

// The described fields of the games' classes: every class in the registry whose header is under
// src/ but not in the platform, which offers its fields to any game that wants them.
FieldUses::Fields describedGameFields() {
    // Keyed by the header's file name without its extension, so a class is found only if its
    // header is named after it.
    std::map<std::string, fs::path> headers;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "src")) {
        if (entry.path().extension() == ".h") {
            headers[entry.path().stem().string()] = entry.path().lexically_relative(kRoot);
        }
    }
    // Must run before the registry is read below, since it registers the app's classes.
    AppRuntime::registerClasses();
    FieldUses::Fields out;
    for (const ClassInfo* info : Registry::shared().classes()) {
        const auto header = headers.find(info->name());
        // The second element of the path decides: src/platform/core/Registry.h is left out, while
        // a header under src/racer/ is kept. Classes without a header of their own name are left
        // out as well.
        if (header == headers.end() || *header->second.begin() != "src" ||
            std::next(header->second.begin())->string() == "platform") {
            continue;
        }
        for (const FieldInfo& f : info->fields()) {
            // The entry is made with its first field, so a class that describes no fields does not
            // appear in the result or count towards its size.
            out[info->name()].push_back(f.name);
        }
    }
    return out;
}

// Where each field is used: the scenes first, then the scenarios, then the code.
FieldUses::Places uses(const FieldUses::Fields& fields) {
    const auto library = BuildTable::library();
    FieldUses::Places out = FieldUses::inScenes(*library, kRoot);
    // merge() does not replace keys already present, so the order of these calls decides which
    // place is reported: a field used in a scene and in code keeps its scene.
    out.merge(FieldUses::inScenarios(kRoot));
    out.merge(FieldUses::inSources(kRoot, fields));
    return out;
}

TEST(KeptUnusedFields, ListNamesDescribedGameFieldsWithAReasonPerClass) {
    const KeptList list = readList();
    const FieldUses::Fields fields = describedGameFields();
    // Counts classes, not fields. If registration or the header scan came up short, sound entries
    // would be blamed as renamed or removed, so the test stops here first.
    ASSERT_GT(fields.size(), 60u);
    for (const std::string& problem : list.problems) {
        ADD_FAILURE() << problem;
    }
    for (const auto& [name, line] : list.fields) {
        const std::string where = std::string(kListName) + ":" + std::to_string(line) + ": ";
        // For an entry without a dot, find() gives npos: the class name is then the whole entry,
        // and npos + 1 wraps to 0, so the field name is the whole entry too.
        const std::string className = name.substr(0, name.find('.'));
        const auto described = fields.find(className);
        const bool found = described != fields.end() &&
                           std::find(described->second.begin(), described->second.end(),
                                     name.substr(name.find('.') + 1)) != described->second.end();
        EXPECT_TRUE(found) << where << name
                           << " is not a described field of a game class (renamed or removed?): "
                              "take it off the list";
        // Asked only of entries that were found, so a stale entry brings one failure and not two.
        EXPECT_TRUE(!found || list.reasons.count(className) != 0)
            << where << "no \"# " << className << ": why\" line says why its fields are kept";
    }
}

// The list cannot grow unnoticed, and stays true as code and scenes come to use its fields.
TEST(KeptUnusedFields, ListIsExactlyTheFieldsNoSceneScenarioOrCodeUses) {
    const KeptList list = readList();
    const FieldUses::Fields fields = describedGameFields();
    const FieldUses::Places used = uses(fields);
    for (const auto& [className, names] : fields) {
        for (const std::string& name : names) {
            const std::string field = className + "." + name;
            const auto use = used.find(field);
            const bool listed = list.fields.count(field) != 0;
            // This check and the next together demand that each described field is either used or
            // listed, but not both. The loop visits described fields only, so a listed name that
            // is not described goes unnoticed here and is left to the other test.
            EXPECT_TRUE(use != used.end() || listed)
                << field << " is described, but no scene, template, scenario or code uses it: use "
                << "it, or add it to " << kListName << " with the reason it is kept";
            EXPECT_TRUE(use == used.end() || !listed)
                << field << " is on " << kListName << " but is used (" << use->second
                << "): take it off the list";
        }
    }
}

}  // namespace
}  // namespace quorvik::test
