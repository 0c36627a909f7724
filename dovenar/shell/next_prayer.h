// Which prayer comes next and how long until it, from the times of yesterday, today and
// tomorrow. Everything is counted in instants (seconds of UTC since 1970), so a clock
// change in between moves nothing: each time is on the clock in force at its moment.
#pragma once

#include "dovenar/report/month_times.h"

#include <cstdint>

// The five prayers among the six times (sunrise is shown, but it is not a prayer).
bool IsPrayerSlot(int slot);

struct NextPrayer {
    bool found;
    int slot;                  // 0 fajr .. 5 isha
    int dayIndex;              // 0 yesterday, 1 today, 2 tomorrow: whose list it is in
    std::int64_t instant;      // when it is due
    std::int64_t secondsLeft;  // from now to the start of the minute it is shown as (0 within it)
};

// The first prayer due strictly after `now` among the three days' times (a night after
// midnight stays in the list of the day it belongs to). Times that do not exist (a dawn
// that the high-latitude rules leave out) are passed over. found false when none of the
// three days has a prayer after now.
NextPrayer FindNextPrayer(const DayTimes days[3], std::int64_t now);

// The time left as "1:23" (hours and minutes, the minutes counted up, as a clock's
// countdown shows them: 59 s left is "0:01").
void FormatTimeLeft(std::int64_t secondsLeft, char* text, int size);

// A time of day on the clock: "05:25".
void FormatDayTime(const DayTimes& day, int slot, char* text, int size);
