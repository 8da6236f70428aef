#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/demo/DemoBot.h"

namespace quorvik {

class Runtime;

// Runs a demo game: its bot plays before every frame, and a headless demo reports once a second
// of game time and when it ends: the drop game's score and stored best, or the racer's
// distance, coins and best distance.
class DemoDriver {
  public:
    // `game` is "drop" or "racer"; `novice` and `seed` choose the bot (DemoBot::forGame).
    DemoDriver(std::ostream& out, std::string game, bool report, std::optional<double> seconds,
               bool novice = false, std::uint64_t seed = 1);

    void beforeFrame(Runtime& runtime);
    void afterFrame(Runtime& runtime);
    // True once the demo's time is up.
    bool finished() const { return finished_; }
    void end(Runtime& runtime);

  private:
    void reportLine(Runtime& runtime, const char* prefix);

    std::ostream& out_;
    std::string game_;
    std::unique_ptr<DemoBot> bot_;
    bool report_;
    std::optional<double> seconds_;
    double nextReport_ = 1.0;
    bool finished_ = false;
};

}  // namespace quorvik
