// The companion's daylight saving from real rules: for each day of a year, the hours its
// clock is ahead of standard time at local noon. From a zone of the tz database, or from
// the rule Windows gives for a year (GetTimeZoneInformationForYear) when no zone is
// known. Entry i is day of the year i + 1; 0 on days without daylight saving.
#pragma once

#include "varkel/companion_engine.h"

// A day whose local noon is in daylight time gets the difference between that offset and
// the zone's standard offset nearest before it (after it when the data holds none
// before): 1 in most zones, 0.5 at Lord Howe, -1 during Morocco's Ramadan weeks.
void ZoneDaylightHours(int zone, int year, float hours[kCompanionTableDays]);

// A change date as Windows gives it in TIME_ZONE_INFORMATION (a SYSTEMTIME): with year 0,
// the day-th (1..4, 5 = last) weekday of the month at hour:minute local time; with a
// year, that exact date. month 0: no daylight saving.
struct WindowsChangeDate {
    int year, month, weekday, day, hour, minute;
};

struct WindowsDaylightRule {
    WindowsChangeDate standardDate;  // when daylight saving ends
    WindowsChangeDate daylightDate;  // when it begins
    long daylightBiasMinutes;        // added to the bias in daylight time (-60: one hour ahead)
};

// Days whose local noon lies from the daylight date to the standard date (across the new
// year in the south) get -daylightBias / 60 hours.
void WindowsRuleDaylightHours(const WindowsDaylightRule& rule, int year, float hours[kCompanionTableDays]);

// The engine's times with each day's daylight-saving hours given (entry i for day of the
// year i + 1, in hours, 0 for none) in place of the fixed rule and of the settings'
// switch: the times as ComputeCompanionTimes makes them without daylight saving, then
// each entry of the run gets its day's hours (a marker too).
void ComputeCompanionTimesWithDaylight(const CompanionEngineSettings& settings, int year, int firstDay, int endDay,
                                       const float daylightHours[kCompanionTableDays], CompanionDayTable* table);

