/*
 * Keeps one time service across scene loads and records the device's local clock as texts.
 * onCreated() settles which instance holds the shared handle, onStarted() starts getTime() as a
 * routine, and record() fills the fields once the web request has ended. The getters read those
 * recorded texts, so their answers stand still until getTime() runs again.
 */
#include "shared/rewards/TimeManager.h"

#include <charconv>
#include <cstdio>

#include "platform/core/ClassInfo.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

template <>
struct FieldTraits<LocalDateTime> {
    static constexpr const char* kName = "datetime";
    static Value read(const LocalDateTime& v) { return v.text(); }
    // The field can be read as text but not set: every write is refused.
    static bool write(LocalDateTime&, const Value&) { return false; }
};

void TimeManager::describe(ClassInfo& c) {
    c.staticField("sharedInstance", &TimeManager::sharedInstance)
        .field("_url", &TimeManager::_url)
        .field("_timeData", &TimeManager::_timeData)
        .field("_currentTime", &TimeManager::_currentTime)
        .field("_currentDate", &TimeManager::_currentDate)
        .field("theTime", &TimeManager::theTime)
        .field("time", &TimeManager::time)
        .field("date", &TimeManager::date)
        .op("getTime", &TimeManager::getTime)
        .op("getCurrentDateNow", &TimeManager::getCurrentDateNow)
        .op("getCurrentTimeNow", &TimeManager::getCurrentTimeNow);
}

// The first instance takes the handle; a later one has its whole object destroyed, not just this
// component.
void TimeManager::onCreated() {
    if (sharedInstance.get() == nullptr) {
        sharedInstance = this;
    } else if (sharedInstance.get() != this) {
        world().destroy(object());
    }
    object().setSurvivesLoads(true);
}

void TimeManager::onStarted() {
    startRoutine(getTime());
}

Routine TimeManager::getTime() {
    Device* device = runtime().service<Device>();
    // Without a device nothing is recorded, so the getters keep their empty and 0 answers.
    if (device == nullptr) {
        co_return;
    }
    auto request = device->webRequest(_url);
    // The clock is read after this wait, so the recorded time is that of the request's end, not
    // its start.
    co_await waitFor(request);
    // The outcome is ignored on purpose: the phone's own clock is the reading either way.
    record(device->clock().now());
}

void TimeManager::record(const LocalDateTime& now) {
    theTime = now;
    date = dateText(now);
    time = timeText(now);
    _timeData = date + "/" + time;
    // Neither half contains a slash of its own, so the first one is the joint:
    // "05-17-2024/09:30:00" splits into "05-17-2024" and "09:30:00".
    const std::size_t slash = _timeData.find('/');
    _currentDate = _timeData.substr(0, slash);
    _currentTime = _timeData.substr(slash + 1);
}

std::string TimeManager::dateText(const LocalDateTime& t) {
    std::string text(1, '0');
    text.append(std::to_string(t.month)).append("-").append(std::to_string(t.day));
    return text.append("-").append(std::to_string(t.year));
}

std::string TimeManager::timeText(const LocalDateTime& t) {
    char text[16];
    // Two-digit fields take eight characters and the terminator, which the buffer holds with room
    // to spare.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

int TimeManager::getCurrentDateNow() const {
    std::string digits;
    for (char ch : _currentDate) {
        if (ch != '-') {
            digits += ch;
        }
    }
    int value = 0;
    // The leading zero does not make the number octal, as from_chars reads base 10 by default.
    // Even 012-31-9999 gives 12319999, well inside an int.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Nothing recorded yet (or a reading that does not parse) reads as 0 rather than failing.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return 0;
    }
    return value;
}

std::string TimeManager::getCurrentTimeNow() const {
    return _currentTime;
}

}  // namespace quorvik
