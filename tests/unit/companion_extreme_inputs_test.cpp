// links: varkel_core engine_calendar
// The companion tool's Hijri calendar at the ends of its arguments: the inputs that
// fuzzing found never ending. It answers for 1 January 1 to 31 December 9999.
#include "engine/gregorian_calendar.h"
#include "varkel/moon_hijri_calendar.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CompanionExtremeInputs, NoHijriDateOutsideTheSpanButTheWeekday)
{
    struct Case { int year, month, day, weekday; } cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, -1}, {INT_MIN, INT_MIN, INT_MIN, -1}, {10000, 1, 1, 6},
        {0, 12, 31, 0},   // the Sunday before 1 January 1, a Monday
        {-5000, 1, 1, -1}, {2000, 1, -1000000, -1},
    };
    for (const Case& c : cases) {
        HijriDateRecord hijri = GregorianToHijriByMoonPhases(c.year, c.month, c.day);
        EXPECT_EQ(hijri.day, 0) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(hijri.month, 0);
        EXPECT_EQ(hijri.year, 0);
        EXPECT_GE(hijri.weekday, 0);
        EXPECT_LE(hijri.weekday, 6);
        if (c.weekday >= 0) {
            EXPECT_EQ(hijri.weekday, c.weekday) << c.year;
        }
    }
}

TEST(CompanionExtremeInputs, TheEndsOfTheSpanAreAnswered)
{
    HijriDateRecord first = GregorianToHijriByMoonPhases(1, 1, 1);
    EXPECT_EQ(first.weekday, 1);
    EXPECT_LT(first.year, 0);   // before the Hijra
    EXPECT_GE(first.day, 1);
    HijriDateRecord last = GregorianToHijriByMoonPhases(9999, 12, 31);
    EXPECT_GE(last.day, 1);
    EXPECT_LE(last.day, 30);
    EXPECT_EQ(last.weekday, 5);
}

TEST(CompanionExtremeInputs, MonthOrDayOutOfRangeCountsOn)
{
    // Once the estimate came from the month as given, so 2000-14-01 was counted back
    // from February 2001 as if it were late 2000, and its Hijri day ran past 30.
    struct Case { int year, month, day, sameYear, sameMonth, sameDay; } cases[] = {
        {2000, 14, 1, 2001, 2, 1}, {2000, 13, 1, 2001, 1, 1}, {2000, 3, 0, 2000, 2, 29},
        {2000, 1, 400, 2001, 2, 3}, {2001, -1, 15, 2000, 11, 15},
    };
    for (const Case& c : cases) {
        HijriDateRecord given = GregorianToHijriByMoonPhases(c.year, c.month, c.day);
        HijriDateRecord same = GregorianToHijriByMoonPhases(c.sameYear, c.sameMonth, c.sameDay);
        EXPECT_EQ(given.year, same.year) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(given.month, same.month) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(given.day, same.day) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(given.weekday, same.weekday) << c.year << "-" << c.month << "-" << c.day;
    }
}

}  // namespace
