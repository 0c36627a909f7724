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
    double t = tmoonphase(k, kNewMoon);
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

HijriDateRecord* GregorianToHijriByMoonPhases(int year, int month, int day)
{
    static HijriDateRecord record;
    double jd = CalendarDateToJulianDay(year, month, day, 0.0f);

    int k = (int)(((int)(month - 0.5) * kYearsPerMonth + year + day * kYearsPerDay -
                   kLunationEpochYear) * kLunationsPerYear + kEstimateMargin);
    double newMoon;
    double start = NewMoonMonthStart(k, &newMoon);
    while (start > jd) {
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
    record.weekday = (int)(jd + 1.5) % kDaysPerWeek;
    return &record;
}
