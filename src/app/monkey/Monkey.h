#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/scenario/ScenarioRunner.h"

namespace quorvik {

// Plays the app headless as a careless player, a flaky phone and a fickle network at once:
// every event is a random scenario line (pointer and keys, back, tilt, clicks on whatever
// buttons are active, loads of every scene of the build table by index and by name, ad events
// and fills, video results, online and clock changes, push messages, store writes of extreme
// values, calls of described operations with small arguments), run by the scenario runner.
//
// Output: a line for each event that threw, a summary, then "N passed, N failed" (failed: the
// events that threw). Exit status 0 when none threw, 1 otherwise, 2 when the run cannot start.
class Monkey {
  public:
    struct Options {
        std::uint64_t events = 0;
        std::uint64_t seed = 1;
        std::string dataDir;  // empty: a temporary folder
    };

    explicit Monkey(std::ostream& out);

    int run(const Options& options);

  private:
    std::string nextEvent();
    std::string frames();
    std::string pointer();
    std::string key();
    std::string tilt();
    std::string click();
    std::string load();
    std::string ads();
    std::string device();
    std::string storeWrite();
    std::string call();

    int between(int low, int high);
    double between(double low, double high);
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
    }

    std::ostream& out_;
    // The runner's notes (a click that hit nothing, an ad event nobody asked for) are the
    // monkey's everyday: they go nowhere.
    std::ostream discard_{nullptr};
    ScenarioRunner runner_;
    std::mt19937_64 random_;
    // Scene loads go through the build table in a shuffled order, so that a run of a few
    // hundred events has visited every scene.
    std::vector<std::string> sceneWords_;
    std::size_t nextScene_ = 0;
    std::vector<int> scenesSeen_;
};

}  // namespace quorvik
