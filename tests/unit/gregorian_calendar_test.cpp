// links: engine_calendar
#include "engine/gregorian_calendar.h"

#include <gtest/gtest.h>

TEST(GregorianToJulianDay, KnownDates)
{
    struct Case { int y, m; double d, jd; } cases[] = {
        {2000, 1, 1.0, 2451544.5}, {2000, 1, 1.5, 2451545.0},
        {1582, 10, 15.0, 2299160.5}, {1582, 10, 4.0, 2299149.5},
    };
    for (const Case& c : cases) EXPECT_EQ(GregorianToJulianDay(c.y, c.m, c.d), c.jd) << c.y << "-" << c.m;
}

TEST(JulianDayToGregorian, DateAndHour)
{
    struct Case { double jd, hour; } cases[] = {{2451545.0, 12.0}, {2451544.5, 0.0}, {2451545.25, 18.0}};
    for (const Case& c : cases) {
        int y, m, d;
        EXPECT_EQ(JulianDayToGregorian(c.jd, &y, &m, &d), c.hour);
        EXPECT_EQ(y * 10000 + m * 100 + d, 20000101);
    }
}

// Every civil date of the years 1000..9999 survives the round trip, and the next
// day number is always the next date: this caught the 29 February 6700 of the
// stored century reciprocal.
TEST(JulianDayToGregorian, RoundTripOfEveryDate)
{
    int failures = 0;
    for (int y = 1000; y <= 9999 && failures < 5; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= GregorianMonthLength(y, m); ++d) {
                int ry, rm, rd;
                JulianDayToGregorian(GregorianToJulianDay(y, m, d), &ry, &rm, &rd);
                if (ry != y || rm != m || rd != d) {
                    ADD_FAILURE() << y << "-" << m << "-" << d << " came back as " << ry << "-" << rm << "-" << rd;
                    ++failures;
                }
            }
        }
    }
    int y, m, d;
    JulianDayToGregorian(GregorianToJulianDay(2024, 2, 29) + 1, &y, &m, &d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240301);
    JulianDayToGregorian(GregorianToJulianDay(6700, 3, 1), &y, &m, &d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 67000301);
}

TEST(NormalizeGregorianDate, Repairs)
{
    struct Case { int y, m, d, ey, em, ed; } cases[] = {
        {2024, 3, 0, 2024, 2, 29}, {2023, 3, 0, 2023, 2, 28}, {2023, 1, 0, 2022, 12, 31},
        {2023, 12, 32, 2024, 1, 1}, {2023, 6, 31, 2023, 7, 1}, {2023, 2, 29, 2023, 3, 1},
        {2024, 1, 61, 2024, 3, 1}, {2023, 0, 15, 2022, 12, 15}, {2023, 13, 1, 2024, 1, 1},
        {2000, 2, 29, 2000, 2, 29}, {2023, 5, 31, 2023, 5, 31},
    };
    for (const Case& c : cases) {
        int y = c.y, m = c.m, d = c.d;
        NormalizeGregorianDate(&y, &m, &d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.ey * 10000 + c.em * 100 + c.ed) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(GregorianCalendar, LeapYearsMonthLengthsWeekdays)
{
    EXPECT_EQ(IsGregorianLeapYear(1900), 0);
    EXPECT_EQ(IsGregorianLeapYear(2000), 1);
    EXPECT_EQ(IsGregorianLeapYear(2024), 1);
    EXPECT_EQ(IsGregorianLeapYear(2100), 0);
    EXPECT_EQ(GregorianMonthLength(2024, 2), 29);
    EXPECT_EQ(GregorianMonthLength(2023, 2), 28);
    EXPECT_EQ(GregorianMonthLength(2023, 12), 31);
    EXPECT_EQ(DayOfWeek(2451545), 6);
    EXPECT_EQ(DayOfWeek(2451546), 0);
    EXPECT_EQ(IntegerPart(-2.7), -2.0);
    EXPECT_EQ(FloorModulo(10.5, 3.0), 1);
}

// Days from 1970-01-01 and the weekday of the one calendar module, against dates whose
// day counts and weekdays are published facts: the Unix epoch (a Thursday), 2000-01-01
// (day 10957, a Saturday), the first Gregorian day 1582-10-15 (a Friday), 0001-01-01 of
// the proleptic calendar (a Monday, day -719162), 1969-12-31 (a Wednesday) and
// 2038-01-19 (day 24855, a Tuesday: the last day of signed 32-bit Unix seconds).
TEST(GregorianCalendar, DaysFromCivilAndWeekdaysOfKnownDates)
{
    struct Case { int y, m, d; std::int64_t days; int weekday; } cases[] = {
        {1970, 1, 1, 0, 4},        {2000, 1, 1, 10957, 6},   {1582, 10, 15, -141427, 5},
        {1, 1, 1, -719162, 1},     {1969, 12, 31, -1, 3},    {2038, 1, 19, 24855, 2},
        {2024, 2, 29, 19782, 4},   {2100, 3, 1, 47541, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(WeekdayOfDate(c.y, c.m, c.d), c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(WeekdayOfDays(c.days), c.weekday);
        int y, m, d;
        CivilFromDays(c.days, &y, &m, &d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d);
    }
    // A year whose day number does not fit an int: a whole number of 400-year cycles
    // after 2000, so 1 January is a Saturday again.
    EXPECT_EQ(WeekdayOfDate(2000000000, 1, 1), 6);
    EXPECT_EQ(WeekdayOfDate(-2000000000 + 2000, 1, 1), 6);
}
