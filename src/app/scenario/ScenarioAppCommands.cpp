/*
 * Adds the commands `restart` and `destroy` and the check `loadrequests` to the command table.
 * Each entry pairs a function that checks the words and returns an error text with one that acts
 * on the runner, which indexes the words freely and so relies on the first having passed.
 */
#include "app/scenario/ScenarioAppCommands.h"

#include <spdlog/fmt/fmt.h>

#include "app/scenario/ScenarioArgs.h"
#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioCompare.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

using Words = ScenarioWords;

void addRestart(ScenarioCommands& t) {
    t.addCommand(
        "restart",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 0, 2, "restart [seed N]");
            if (e.empty() && !a.empty()) {
                // Zero or two words are right; a lone `restart seed` gets past the count and is
                // turned away here.
                e = a.size() == 2 && a[0].text == "seed" ? ScenarioArgs::wholeNumber(a[1])
                                                         : std::string("usage: restart [seed N]");
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            if (a.size() == 2) {
                // The seed is set before the restart so that the new start already uses it.
                r.setSeed(ScenarioArgs::toWhole(a[1]));
            }
            std::string error;
            if (!r.restart(error)) {
                // A failed start is recorded as a failed result, with the reason in its text.
                r.record({false, "the app did not start again: " + error});
            }
        });
}

void addDestroy(ScenarioCommands& t) {
    t.addCommand(
        "destroy",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "destroy \"OBJECT\"");
            // The count is tested first, since a[0] exists only when it is right.
            return e.empty() && !a[0].quoted ? std::string("the object name must be quoted") : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            SceneObject* o = r.objectNamed(a[0].text);
            if (o == nullptr) {
                // A missing object gives a note and not a failed result.
                r.note("no object named \"" + a[0].text + "\" to destroy");
                return;
            }
            r.runtime().world().destroy(*o);
        });
}

void addLoadRequests(ScenarioCommands& t) {
    t.addCheck(
        "loadrequests",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "expect loadrequests OP N");
            if (e.empty()) {
                e = ScenarioArgs::op(a[0]);
            }
            return e.empty() ? ScenarioArgs::wholeNumber(a[1]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const std::uint64_t total = r.runtime().scenes().requestCount();
            // Counts the requests made since the previous `loadrequests` check. With a total of 7
            // and the cursor at 5 this gives 2; the cursor then moves to 7 whether or not the
            // comparison holds, so a repeat straight after finds 0.
            const int n = static_cast<int>(total - r.loadRequestCursor);
            r.loadRequestCursor = total;
            return CheckResult{ScenarioCompare::compare(n, a[0], a[1]),
                               fmt::format("{} requested", n)};
        });
}

}  // namespace

void ScenarioAppCommands::addTo(ScenarioCommands& table) {
    addRestart(table);
    addDestroy(table);
    addLoadRequests(table);
}

}  // namespace quorvik
