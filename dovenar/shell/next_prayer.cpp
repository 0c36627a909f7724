#include "dovenar/shell/next_prayer.h"

#include <cstdio>

static const int kSunriseSlot = 1;
static const std::int64_t kSecondsPerMinute = 60;
static const std::int64_t kMinutesPerHour = 60;

bool IsPrayerSlot(int slot)
{
    return slot >= 0 && slot < kTimesPerDay && slot != kSunriseSlot;
}

NextPrayer FindNextPrayer(const DayTimes days[3], std::int64_t now)
{
    NextPrayer next = {false, 0, 0, 0, 0};
    for (int d = 0; d < 3; ++d) {
        for (int slot = 0; slot < kTimesPerDay; ++slot) {
            std::int64_t instant;
            if (!IsPrayerSlot(slot) || !TimeInstant(days[d], slot, &instant) || instant <= now) continue;
            if (next.found && instant >= next.instant) continue;
            // Counted to the start of the minute the time is shown as, so that the time and
            // the time left read alike ("13:05 in 7:05" at 06:00).
            std::int64_t shownMinute = instant - ((instant % kSecondsPerMinute) + kSecondsPerMinute) % kSecondsPerMinute;
            next = {true, slot, d, instant, shownMinute > now ? shownMinute - now : 0};
        }
    }
    return next;
}

void FormatTimeLeft(std::int64_t secondsLeft, char* text, int size)
{
    std::int64_t minutes = (secondsLeft + kSecondsPerMinute - 1) / kSecondsPerMinute;
    if (minutes < 0) minutes = 0;
    std::snprintf(text, size, "%lld:%02lld", (long long)(minutes / kMinutesPerHour),
                  (long long)(minutes % kMinutesPerHour));
}

void FormatDayTime(const DayTimes& day, int slot, char* text, int size)
{
    char clock[6];
    if (!FormatClockTime(day.times[slot], clock)) {
        std::snprintf(text, size, "--:--");
        return;
    }
    std::snprintf(text, size, "%s", clock);
}
