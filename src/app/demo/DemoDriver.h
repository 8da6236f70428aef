#pragma once

#include <iosfwd>
#include <optional>

#include "app/demo/DropBot.h"

namespace quorvik {

class Runtime;

// Runs a demo game: its bot plays before every frame, and a headless demo reports the score
// and the stored best once a second of game time and when it ends.
class DemoDriver {
  public:
    DemoDriver(std::ostream& out, bool report, std::optional<double> seconds);

    void beforeFrame(Runtime& runtime);
    void afterFrame(Runtime& runtime);
    // True once the demo's time is up.
    bool finished() const { return finished_; }
    void end(Runtime& runtime);

  private:
    void reportLine(Runtime& runtime, const char* prefix);

    std::ostream& out_;
    DropBot bot_;
    bool report_;
    std::optional<double> seconds_;
    double nextReport_ = 1.0;
    bool finished_ = false;
};

}  // namespace quorvik
