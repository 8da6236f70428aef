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
// Output: a line for each event that threw ("THROWN event N: ...") or logged an error line
// ("ERROR event N: ..."), a summary, then "N passed, N failed" (failed: those events). Error
// lines that answer the monkey's own faults do not count, and the summary says how many there
// were: the games' line for an ad that failed to show (only the monkey's fills, results and ad
// events make the sandbox fail), and a line of a `call` event that quotes the text argument
// the monkey made up (a show result "banana" refused). Exit status 0 when no event failed, 1
// otherwise, 2 when the run cannot start.
class Monkey {
  public:
    struct Options {
        std::uint64_t events = 0;
        std::uint64_t seed = 1;
        std::string dataDir;  // empty: a temporary folder
    };

    explicit Monkey(std::ostream& out);

    int run(const Options& options);

    // Whether an error line answers a fault the monkey made on purpose; `calledWith` is the
    // quoted text argument of the event's call (empty for any other event).
    static bool answersOwnFault(const std::string& text, const std::string& calledWith);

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

    // The error lines logged since the last look.
    std::vector<std::string> newErrors();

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
    std::uint64_t logSeen_ = 0;
    // The quoted text argument of the current event's call, if it has one.
    std::string calledWith_;
};

}  // namespace quorvik
