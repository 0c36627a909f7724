#include "varkel/moon_hijri_calendar.h"

#include "engine/gregorian_calendar.h"
#include "varkel/moon_phase.h"

#include <cmath>

// Month-start rule: the new moon counts for its own civil day when it falls after
// midnight UT (fraction above 0.5) and no later than 6:00 at UT + 3 hours.
static const float kMidnightFraction = 0.5f;
static const double kHoursPerDay = 24.0;
static const double kReferenceZoneHours = 3.0;
static const float kLatestHourAtReferenceZone = 6.0f;
static const double kOneDay = 1.0;

double NewMoonMonthStart(int k, double* newMoon)
{
    double t = 0.0;
    tmoonphase(k, kNewMoon, &t);   // a new moon is always a legal phase
    *newMoon = t;
    float fraction = (float)(t - std::trunc(t));
    if (fraction > kMidnightFraction) {
        float hour = (float)((fraction - 0.5) * kHoursPerDay + kReferenceZoneHours);
        if (hour <= kLatestHourAtReferenceZone) return t;
    }
    return t + kOneDay;
}

double CalendarDateToJulianDay(int year, int month, int day, float dayFraction)
{
    return GregorianToJulianDay(year, month, day) + dayFraction;
}

int CalendarMonthLength(int month, int year)
{
    return GregorianMonthLength(year, month);
}

// First estimate of the lunation: years since 1900 (months as twelfths, days as
// 365ths) times lunations per year, plus a margin that keeps it at or above the
// lunation sought, so that the search only ever steps back.
static const double kYearsPerMonth = 0.08333333333333333;   // 1 / 12
static const double kYearsPerDay = 0.0027397260273972603;   // 1 / 365
static const double kLunationEpochYear = 1900.0;
static const double kLunationsPerYear = 12.3685;
static const double kEstimateMargin = 0.6;
static const int kMonthsPerYear = 12;
static const int kDaysPerWeek = 7;

// The civil days answered: 1 January 1 to 31 December 9999 (0h Julian dates). Over
// them the estimate stays at or above the lunation sought and the search steps back
// at most three lunations; before year 1 the estimate can fall short, and far out the
// series' T^3 terms outgrow the mean month, so that the search would never end.
static const int kFirstAnsweredYear = 1;
static const int kLastAnsweredYear = 9999;
// Steps back after which the search gives up (never reached inside the span).
static const int kLongestSearch = 12;

static bool IsCivilDate(int year, int month, int day)
{
    return month >= 1 && month <= kMonthsPerYear && day >= 1 &&
           day <= CalendarMonthLength(month, year);
}

// Weekday of a 0h Julian date, 0 = Sunday, also for dates before the Julian epoch.
static int WeekdayOfJulianDate(double jd)
{
    double weekday = std::fmod(std::floor(jd + 1.5), (double)kDaysPerWeek);
    return (int)(weekday < 0.0 ? weekday + kDaysPerWeek : weekday);
}

HijriDateRecord GregorianToHijriByMoonPhases(int year, int month, int day)
{
    HijriDateRecord record;
    const double firstAnswered = CalendarDateToJulianDay(kFirstAnsweredYear, 1, 1, 0.0f);
    const double lastAnswered = CalendarDateToJulianDay(kLastAnsweredYear, 12, 31, 0.0f);
    double jd = CalendarDateToJulianDay(year, month, day, 0.0f);
    record.day = record.month = record.year = 0;   // no Hijri date, unless found below
    record.weekday = WeekdayOfJulianDate(jd);
    if (!(jd >= firstAnswered && jd <= lastAnswered)) return record;
    // A month or day out of its range ("2000-14-01") names the civil day of its Julian
    // date; the estimate needs that day's real month and day.
    if (!IsCivilDate(year, month, day)) JulianDayToGregorian(jd, &year, &month, &day);

    int k = (int)(((int)(month - 0.5) * kYearsPerMonth + year + day * kYearsPerDay -
                   kLunationEpochYear) * kLunationsPerYear + kEstimateMargin);
    double newMoon;
    double start = NewMoonMonthStart(k, &newMoon);
    for (int steps = 0; start > jd; ++steps) {
        if (steps == kLongestSearch) return record;
        --k;
        start = NewMoonMonthStart(k, &newMoon);
    }

    int n = k - kMuharram1405Lunation;
    int hijriYear = kMuharram1405Year + n / kMonthsPerYear;
    int monthIndex = n % kMonthsPerYear;
    if (monthIndex < 0) {
        monthIndex += kMonthsPerYear;
        hijriYear -= 1;
    }
    if (hijriYear <= 0) hijriYear -= 1;   // the year before 1 is -1

    record.day = (int)(jd - start + kOneDay);
    record.month = monthIndex + 1;
    record.year = hijriYear;
    return record;
}
