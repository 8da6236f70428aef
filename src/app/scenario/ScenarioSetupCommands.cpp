/*
 * Registers the scenario commands seed, dt, store and load. Each is a pair of functions: the first
 * checks the words of a line and returns an error text, empty when they are fine, and the second
 * acts on the runner. The second functions convert words without checking them again, so a new
 * command must refuse bad words in its first function.
 */
#include "app/scenario/ScenarioSetupCommands.h"

#include "app/scenario/ScenarioArgs.h"
#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"
#include "scenes/BuildTable.h"

namespace quorvik {

namespace {

using Words = ScenarioWords;

// The scene a word names, by build index or by name, or nullptr.
const SceneInfo* sceneNamed(const SceneManager& scenes, const ScenarioToken& word) {
    // An unquoted whole number is a build index and everything else is a name: load 2 looks up
    // index 2, while load "2" looks up a scene called 2.
    if (!word.quoted && ScenarioArgs::wholeNumber(word).empty()) {
        return scenes.find(static_cast<int>(ScenarioArgs::toWhole(word)));
    }
    return scenes.find(word.text);
}

// Fills a table of its own, because lines are also checked by tools that never start the app, so
// there may be no runtime to ask.
std::string validateScene(const ScenarioToken& word) {
    SceneManager table;
    BuildTable::install(table);
    return sceneNamed(table, word) != nullptr ? std::string()
                                              : "no scene \"" + word.text + "\" in the build table";
}

void addSeed(ScenarioCommands& t) {
    t.addCommand(
        "seed",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "seed N");
            return e.empty() ? ScenarioArgs::wholeNumber(a[0]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            r.runtime().random().reseed(ScenarioArgs::toWhole(a[0]));
        });
}

void addFrameTime(ScenarioCommands& t) {
    t.addCommand(
        "dt",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "dt SECONDS");
            return e.empty() ? ScenarioArgs::numberWithin(a[0], ScenarioArgs::kShortestFrame,
                                                          ScenarioArgs::kLongestFrame)
                             : e;
        },
        [](ScenarioRunner& r, const Words& a) { r.clock().setStep(ScenarioArgs::toNumber(a[0])); });
}

void addStore(ScenarioCommands& t) {
    t.addCommand(
        "store",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 3, 3, "store int|float|string KEY VALUE");
            // The count is checked first because the later checks index a[0] and a[2]; each runs
            // only while e is empty, so the first error is the one reported.
            if (e.empty()) {
                e = ScenarioArgs::oneOf(a[0], {"int", "float", "string"});
            }
            if (e.empty() && a[0].text == "int") {
                e = ScenarioArgs::integer(a[2]);
            }
            if (e.empty() && a[0].text == "float") {
                e = ScenarioArgs::number(a[2]);
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            SettingsStore& store = r.runtime().store();
            if (a[0].text == "int") {
                // std::stoi throws on a text that is no number or does not fit an int, so this
                // relies on the integer check above.
                store.setInt(a[1].text, std::stoi(a[2].text));
            } else if (a[0].text == "float") {
                store.setFloat(a[1].text, static_cast<float>(ScenarioArgs::toNumber(a[2])));
            } else {
                store.setString(a[1].text, a[2].text);
            }
        });
}

void addLoad(ScenarioCommands& t) {
    t.addCommand(
        "load",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "load SCENE");
            return e.empty() ? validateScene(a[0]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            SceneManager& scenes = r.runtime().scenes();
            // Looked up again in the running app's scenes, since the table used for checking is
            // gone by now.
            if (const SceneInfo* s = sceneNamed(scenes, a[0])) {
                scenes.load(s->index);
            }
        });
}

}  // namespace

void ScenarioSetupCommands::addTo(ScenarioCommands& table) {
    addSeed(table);
    addFrameTime(table);
    addStore(table);
    addLoad(table);
}

}  // namespace quorvik
