/*
 * Wraps each frame of a demo: the bot decides its input before the frame, and the game clock is
 * checked after it. Reaching the time limit only sets a flag; the closing line needs a separate
 * call to end.
 */
#include "app/demo/DemoDriver.h"

#include <spdlog/fmt/fmt.h>

#include <ostream>

#include <cmath>

#include "drop/GameData.h"
#include "drop/run/GameManager.h"
#include "platform/runtime/Runtime.h"
#include "racer/GamePlayController.h"
#include "racer/RacerData.h"

namespace quorvik {

DemoDriver::DemoDriver(std::ostream& out, std::string game, bool report,
                       std::optional<double> seconds, bool novice, std::uint64_t seed)
    : out_(out),
      game_(std::move(game)),
      bot_(DemoBot::forGame(game_, novice, seed)),
      report_(report),
      seconds_(seconds) {}

void DemoDriver::beforeFrame(Runtime& runtime) {
    if (bot_) {
        bot_->beforeFrame(runtime);
    }
}

void DemoDriver::afterFrame(Runtime& runtime) {
    const double now = runtime.time().sinceStart();
    // The 1e-9 absorbs rounding when summed frame times land just under a whole second. At most
    // one line per frame: after a jump from 0.9 to 3.0, the reports due at 2 and 3 follow on the
    // next two frames.
    if (report_ && now + 1e-9 >= nextReport_) {
        nextReport_ += 1.0;
        reportLine(runtime, "");
    }
    if (seconds_ && now + 1e-9 >= *seconds_) {
        finished_ = true;
    }
}

void DemoDriver::end(Runtime& runtime) {
    if (report_) {
        reportLine(runtime, "end ");
    }
}

void DemoDriver::reportLine(Runtime& runtime, const char* prefix) {
    if (game_ == "racer") {
        out_ << fmt::format("{}t={:.0f}s distance={} coins={} best={}\n", prefix,
                            runtime.time().sinceStart(), GamePlayController::distanceTravelled(),
                            GamePlayController::collectedCoinsCounts(),
                            std::lround(RacerData::getFloat(RacerData::kBestDistance)));
        out_.flush();
        return;
    }
    // Without a manager the score prints as 0.
    const GameManager* manager = GameManager::instance().get();
    out_ << fmt::format("{}t={:.0f}s score={} best={}\n", prefix, runtime.time().sinceStart(),
                        manager != nullptr ? manager->score : 0, GameData::GetBestScore());
    out_.flush();
}

}  // namespace quorvik
