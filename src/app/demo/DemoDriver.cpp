#include "app/demo/DemoDriver.h"

#include <spdlog/fmt/fmt.h>

#include <ostream>

#include "drop/run/GameManager.h"
#include "platform/runtime/Runtime.h"
#include "profile/GameData.h"

namespace quorvik {

DemoDriver::DemoDriver(std::ostream& out, bool report, std::optional<double> seconds)
    : out_(out), report_(report), seconds_(seconds) {}

void DemoDriver::beforeFrame(Runtime& runtime) {
    bot_.beforeFrame(runtime);
}

void DemoDriver::afterFrame(Runtime& runtime) {
    const double now = runtime.time().sinceStart();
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
    const GameManager* manager = GameManager::instance.get();
    out_ << fmt::format("{}t={:.0f}s score={} best={}\n", prefix, runtime.time().sinceStart(),
                        manager != nullptr ? manager->score : 0, GameData::GetBestScore());
    out_.flush();
}

}  // namespace quorvik
