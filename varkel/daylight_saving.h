// The companion tool's fixed daylight-saving rule: one hour more from the first Sunday
// of April to the Saturday before the last Sunday of October, whole days at a time.
#pragma once

struct DaylightSavingSpan {
    int leap;      // 1 when the year is a Gregorian leap year
    int firstDay;  // day of the year (1 = 1 January) of the first day with the hour
    int lastDay;   // day of the year of the last day with the hour; 0 when no day has it
};

// The span of `year`. With `enabled` 0 no day gets the hour: firstDay 367, lastDay 0.
// Years from 1 on; the weekday formula assumes a non-negative year.
DaylightSavingSpan DaylightSavingDays(int year, int enabled);
