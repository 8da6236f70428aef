#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"

namespace quorvik::test {

// The order in which steps ran, as "name:step" entries.
using Journal = std::vector<std::string>;

// A headless runtime at 60 frames per second with console logging off.
class RuntimeTest : public ::testing::Test {
  protected:
    RuntimeTest() {
        Log::setConsoleEnabled(false);
        Log::clearMemory();
        runtime = std::make_unique<Runtime>(std::make_unique<FixedClock>());
    }

    World& world() { return runtime->world(); }
    // Defines a scene in the table.
    void defineScene(int index, const std::string& name, SceneBuilder build) {
        runtime->scenes().define(index, name, std::move(build));
    }

    // Declared before the runtime so that it outlives the components writing into it.
    Journal journal;
    std::unique_ptr<Runtime> runtime;
};

// A component that writes each of its steps into a journal.
class Probe : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Journal* journal = nullptr;
    std::string label;
    int pings = 0;
    int value = 0;

    void note(const std::string& step) {
        if (journal != nullptr) {
            journal->push_back(label + ":" + step);
        }
    }
    void onCreated() override { note("created"); }
    void onEnabled() override { note("enabled"); }
    void onStarted() override { note("started"); }
    void onFrame() override { note("frame"); }
    void onAfterUpdates() override { note("after"); }
    void onDisabled() override { note("disabled"); }
    void onDestroyed() override { note("destroyed"); }

    void Ping() {
        ++pings;
        note("ping");
    }
    void Add(int amount) { value += amount; }
};

// Attaches a probe that records into `journal`.
Probe& addProbe(SceneObject& object, Journal& journal, const std::string& label);
// Journal entries with the given step only.
Journal only(const Journal& journal, const std::string& step);

}  // namespace quorvik::test
