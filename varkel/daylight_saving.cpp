#include "varkel/daylight_saving.h"

#include "engine/gregorian_calendar.h"

DaylightSavingSpan DaylightSavingDays(int year, int enabled)
{
    static const int kNoFirstDay = 367;
    static const int kFirstOfApril = 91;       // day of the year in a common year
    static const int kLastOfOctober = 304;
    static const int kSundayResidue = 2;       // (w + d) mod 7 on a Sunday, see below

    DaylightSavingSpan span;
    span.leap = IsGregorianLeapYear(year);
    if (enabled == 0) {
        span.firstDay = kNoFirstDay;
        span.lastDay = 0;
        return span;
    }
    // w is the weekday of 1 January, 0 = Saturday, 1 = Sunday, ...; day d of the year
    // then falls on weekday (w + d - 1) mod 7, a Sunday exactly when (w + d) mod 7 is 2.
    static const int kDaysPerWeek = 7;
    int w = (WeekdayOfDate(year, 1, 1) + 1) % kDaysPerWeek;   // from 0 = Sunday to 0 = Saturday

    int april1 = kFirstOfApril + span.leap;
    span.firstDay = april1 + kSundayResidue - (w + april1) % 7;
    if (span.firstDay < april1) span.firstDay += 7;

    int october31 = kLastOfOctober + span.leap;
    int lastSunday = october31 + kSundayResidue - (w + october31) % 7;
    if (lastSunday > october31) lastSunday -= 7;
    span.lastDay = lastSunday - 1;  // the last Sunday itself is standard time
    return span;
}
