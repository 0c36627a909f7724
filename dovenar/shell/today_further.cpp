#include "dovenar/shell/today_further.h"

#include "dovenar/report/exports.h"
#include "dovenar/report/further_day_times.h"

#include <cstdio>
#include <cstring>

// "HH:MM" of one further time on its clock, "--:--" where it does not exist.
static void FurtherClockText(const DayTimes& today, const FurtherDayTimes& further, int slot, char text[8])
{
    std::int64_t instant;
    char local[32];
    if (!FurtherTimeInstant(today, further, slot, &instant)) {
        std::snprintf(text, 8, "--:--");
        return;
    }
    FormatLocalDateTime(instant, further.offsetMinutes[slot], local);
    std::snprintf(text, 8, "%.5s", local + 11);
}

void BuildTodayFurtherTexts(double latitude, double longitude, const TimesClock& clock,
                            const ConventionChoice& convention, const DayTimes& today, const DayTimes& tomorrow,
                            TodayTexts* texts)
{
    texts->hasFurther = true;
    FurtherTimesRules rules;
    SetDefaultFurtherTimesRules(convention.convention, &rules);
    FurtherDayTimes further;
    ComputeFurtherDayTimes(latitude, longitude, clock, &rules, today, tomorrow, &further);
    for (int line = 0; line < kTodayFurtherLines; ++line) {
        bool window = line >= kFurtherSingleTimes;
        int slot = window ? kFurtherSingleTimes + 2 * (line - kFurtherSingleTimes) : line;
        char start[8], end[8], text[32];
        FurtherClockText(today, further, slot, start);
        if (window) {
            FurtherClockText(today, further, slot + 1, end);
            std::snprintf(text, sizeof text, "%s\u2013%s", start, end);
        } else {
            std::snprintf(text, sizeof text, "%s", start);
        }
        CopyInLocalDigits(text, texts->further[line], sizeof texts->further[line]);
    }
}
