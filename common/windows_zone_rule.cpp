#include "common/windows_zone_rule.h"

static bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

static int DaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Weekday of a Gregorian date, 0 Sunday (Sakamoto's method).
static int Weekday(int year, int month, int day)
{
    static const int kMonthShift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + kMonthShift[month - 1] + day) % 7;
}

static const int kLastWeek = 5;
static const int kDaysPerWeek = 7;

int WindowsTransitionDay(const WindowsTransition& transition, int year)
{
    if (transition.month < 1 || transition.month > 12) return 0;
    int length = DaysInMonth(year, transition.month);
    if (transition.year != 0) return transition.day >= 1 && transition.day <= length ? transition.day : 0;
    int first = 1 + (transition.dayOfWeek - Weekday(year, transition.month, 1) + kDaysPerWeek) % kDaysPerWeek;
    int week = transition.day < 1 ? 1 : transition.day > kLastWeek ? kLastWeek : transition.day;
    int day = first + (week - 1) * kDaysPerWeek;
    while (day > length) day -= kDaysPerWeek;   // week 5: the last such weekday
    return day;
}

// Minutes from the start of the year to a local time of a date.
static long MinuteOfYear(int year, int month, int day, int hour, int minute)
{
    static const int kMinutesPerDay = 24 * 60;
    long days = 0;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    return (days + day - 1) * kMinutesPerDay + hour * 60L + minute;
}

static long TransitionMinute(const WindowsTransition& transition, int year)
{
    int day = WindowsTransitionDay(transition, year);
    return MinuteOfYear(year, transition.month, day, transition.hour, transition.minute);
}

bool WindowsRuleDaylightAtNoon(const WindowsZoneRule& rule, int year, int month, int day)
{
    static const int kNoon = 12;
    if (WindowsTransitionDay(rule.daylightDate, year) == 0 || WindowsTransitionDay(rule.standardDate, year) == 0)
        return false;
    long start = TransitionMinute(rule.daylightDate, year);
    long end = TransitionMinute(rule.standardDate, year);
    long noon = MinuteOfYear(year, month, day, kNoon, 0);
    if (start < end) return noon >= start && noon < end;
    return noon >= start || noon < end;
}
