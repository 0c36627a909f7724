#include "dovenar/shell/today_iqamah.h"

#include "dovenar/report/exports.h"

#include <cstdio>
#include <cstring>

static const int kDhuhrSlot = 2;
static const char kRefused[] = "--:--";

// "HH:MM" of an instant on an offset, and a mark after it.
static void ClockText(std::int64_t instant, std::int32_t offsetMinutes, const char* after, char* text, size_t size)
{
    char local[32];
    FormatLocalDateTime(instant, offsetMinutes, local);
    std::snprintf(text, size, "%.5s%s", local + 11, after);
}

void BuildTodayIqamahTexts(const DayTimes& day, const TimesClock& clock, const IqamahRules& rules, TodayTexts* texts)
{
    std::memset(texts->iqamah, 0, sizeof texts->iqamah);
    texts->hasIqamah = HasIqamahRules(rules);
    if (!texts->hasIqamah) return;
    IqamahDay iqamah;
    ComputeIqamahDay(day, clock, rules, &iqamah);
    const size_t size = sizeof texts->iqamah[0];
    for (int i = 0; i < kTimesPerDay; ++i) {
        if (iqamah.has[i])
            ClockText(iqamah.instant[i], iqamah.offsetMinutes[i], "", texts->iqamah[i], size);
        else if (iqamah.refused[i])
            std::snprintf(texts->iqamah[i], size, "%s", kRefused);
    }
    if (iqamah.jumuahCount > 0)
        ClockText(iqamah.jumuah[0], iqamah.jumuahOffsetMinutes[0], iqamah.jumuahCount > 1 ? "+" : "",
                  texts->iqamah[kDhuhrSlot], size);
}
