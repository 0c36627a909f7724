// Checks shared by the moon-phase Hijri calendar tests: over a run of consecutive civil
// days, every Hijri day lies in 1..30, each day is the day after its predecessor or
// day 1 of the next month after a day 29 or 30, and the weekday is that of the date.
#pragma once

#include "engine/gregorian_calendar.h"
#include "varkel/moon_hijri_calendar.h"

#include <gtest/gtest.h>

static const int kMaxReportedFailures = 10;

static bool FollowsHijriDate(const HijriDateRecord& before, const HijriDateRecord& after)
{
    if (after.day != 1) {
        return after.day == before.day + 1 && after.month == before.month && after.year == before.year;
    }
    if (before.day != 29 && before.day != 30) return false;
    if (before.month < 12) return after.month == before.month + 1 && after.year == before.year;
    int nextYear = before.year == -1 ? 1 : before.year + 1;
    return after.month == 1 && after.year == nextYear;
}

// Walks every civil day from y0-m0-d0 to y1-m1-d1 inclusive; returns the days checked.
static long CheckHijriDaysBetween(int y0, int m0, int d0, int y1, int m1, int d1)
{
    int failures = 0;
    long checked = 0;
    bool havePrevious = false;
    HijriDateRecord previous = {};
    int y = y0, m = m0, d = d0;
    while (failures < kMaxReportedFailures) {
        HijriDateRecord hijri = GregorianToHijriByMoonPhases(y, m, d);
        int dayNumber = (int)(GregorianToJulianDay(y, m, d) + 0.5);
        bool good = hijri.day >= 1 && hijri.day <= 30 && hijri.month >= 1 && hijri.month <= 12 &&
                    hijri.year > 0 && hijri.weekday == DayOfWeek(dayNumber) &&
                    (!havePrevious || FollowsHijriDate(previous, hijri));
        if (!good) {
            ++failures;
            ADD_FAILURE() << y << "-" << m << "-" << d << " gave " << hijri.year << "-" << hijri.month
                          << "-" << hijri.day << " weekday " << hijri.weekday << " after "
                          << previous.year << "-" << previous.month << "-" << previous.day;
        }
        ++checked;
        previous = hijri;
        havePrevious = true;
        if (y == y1 && m == m1 && d == d1) break;
        if (++d > GregorianMonthLength(y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    return checked;
}
