// A Windows time zone's daylight-saving rule for one year, as TIME_ZONE_INFORMATION
// holds it, read without the window system: is summer time in force at local noon of
// a day? Biases are minutes added to local time to get UTC (see common/system_zone.h).
#ifndef DOVENAR_COMMON_WINDOWS_ZONE_RULE_H
#define DOVENAR_COMMON_WINDOWS_ZONE_RULE_H

// A clock change, as SYSTEMTIME holds it in a zone rule. With year 0 the rule recurs:
// `day` is the week of the month (1 to 4, 5 the last) and dayOfWeek the weekday (0
// Sunday); with a year, `day` is the day of the month. Month 0: no clock change.
struct WindowsTransition {
    int year;
    int month;
    int dayOfWeek;
    int day;
    int hour;
    int minute;
};

struct WindowsZoneRule {
    long bias;
    long standardBias;
    long daylightBias;
    WindowsTransition standardDate;   // summer time ends (local summer time)
    WindowsTransition daylightDate;   // summer time starts (local standard time)
};

// Whether summer time is in force at 12:00 local time of the date (Gregorian, month
// 1..12) under the rule; never when the rule has no daylightDate or no standardDate.
// A southern rule (summer time across the new year) is in force outside the span
// from its end to its start.
bool WindowsRuleDaylightAtNoon(const WindowsZoneRule& rule, int year, int month, int day);

// The day of the month a transition falls on in a year (the year's weekday rule or its
// fixed date); 0 when the transition has no month.
int WindowsTransitionDay(const WindowsTransition& transition, int year);

#endif
