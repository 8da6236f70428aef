#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/device/LocalDateTime.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The app-wide time service: once per process it makes one web request, waits for it to end
// (its outcome is never used) and then records the phone's local date and time as texts.
class TimeManager : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The one live time service.
    static inline Handle<TimeManager> sharedInstance;

    std::string _timeData;
    std::string _currentTime;
    std::string _currentDate;
    LocalDateTime theTime;
    std::string time;
    std::string date;

    void onCreated() override;
    void onStarted() override;

    // Requests `_url`, then records the clock reading.
    Routine getTime();
    // The recorded date's three numbers written one after another ("05-17-2024" gives
    // 5172024); 0 until a reading has been recorded.
    int getCurrentDateNow() const;
    // The recorded time of day, empty until a reading has been recorded.
    std::string getCurrentTimeNow() const;

    // "0" + month + "-" + day + "-" + year, without leading zeros: 012-3-2024 for 3 Dec 2024.
    static std::string dateText(const LocalDateTime& t);
    // "HH:MM:SS".
    static std::string timeText(const LocalDateTime& t);

  private:
    void record(const LocalDateTime& now);

    // Not a web address, so the request always fails; only its end matters.
    std::string _url = "321321321";
};

}  // namespace quorvik
