// links: varkel_core engine_calendar
#include "varkel/moon_hijri_calendar.h"
#include "varkel/moon_phase.h"

#include "engine/gregorian_calendar.h"
#include "tests/unit/moon_hijri_properties.h"

#include <gtest/gtest.h>
#include <cmath>

static const double kOneMinute = 1.0 / 1440.0;

// Julian date (UT) of a civil date and time.
static double JulianDate(int year, int month, int day, int hour, int minute)
{
    return GregorianToJulianDay(year, month, day) + (hour + minute / 60.0) / 24.0;
}

// The phase's Julian date; a refused phase fails the test and gives NaN.
static double Phase(int lunation, int phase)
{
    double jd = NAN;
    EXPECT_EQ(tmoonphase(lunation, phase, &jd), kMoonPhaseFound) << lunation << " " << phase;
    return jd;
}

TEST(MoonPhase, PhasesToTheMinute)
{
    struct Case { int lunation, phase; double jd; } cases[] = {
        {0, kNewMoon, 2415021.0764},      // 1900-01-01 13:50
        {1048, kNewMoon, 2445968.6320},   // 1984-09-25 03:10
        {1536, kNewMoon, JulianDate(2024, 3, 10, 9, 0)},
        {1536, kFirstQuarter, JulianDate(2024, 3, 17, 4, 9)},
        {1536, kFullMoon, JulianDate(2024, 3, 25, 6, 58)},
        {1536, kLastQuarter, JulianDate(2024, 4, 2, 3, 13)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Phase(c.lunation, c.phase), c.jd, kOneMinute)
            << "lunation " << c.lunation << " phase " << c.phase;
    }
}

// The quarters fall between the new and the full moon in order, about a week apart:
// this catches a sign slip in the quarters' own terms.
TEST(MoonPhase, QuartersLieBetweenTheSyzygies)
{
    for (int lunation : {-3000, 0, 1048, 1536, 5000, 99000}) {
        double phases[5];
        for (int p = 0; p < 4; ++p) phases[p] = Phase(lunation, p);
        phases[4] = Phase(lunation + 1, kNewMoon);
        for (int p = 0; p < 4; ++p) {
            double gap = phases[p + 1] - phases[p];
            EXPECT_GT(gap, 6.0) << lunation << " phase " << p;
            EXPECT_LT(gap, 8.5) << lunation << " phase " << p;
        }
    }
}

// A phase other than the four is refused and the result left alone; the process goes on.
TEST(MoonPhase, IllegalPhaseIsRefused)
{
    for (int phase : {4, -1, 1000}) {
        double jd = 12.5;
        EXPECT_EQ(tmoonphase(0, phase, &jd), kIllegalMoonPhase) << phase;
        EXPECT_EQ(jd, 12.5) << phase;
    }
}

TEST(NewMoonMonthStart, DayAfterALateNewMoon)
{
    double newMoon = 0.0;
    double start = NewMoonMonthStart(1048, &newMoon);
    EXPECT_EQ(newMoon, Phase(1048, kNewMoon));
    EXPECT_NEAR(newMoon - 2445968.0, 0.632, 0.0005);   // 03:10 UT, 06:10 at UT + 3
    EXPECT_EQ(start, newMoon + 1.0);
}

// Around the 6:00 (UT + 3) limit: lunations whose new moon falls just before or after
// 3:00 UT, and one just after midnight UT, found by scanning.
TEST(NewMoonMonthStart, SameDayOnlyForNewMoonsBetweenMidnightAndThreeUT)
{
    int sameDay = 0, nextDay = 0;
    for (int k = 1000; k < 1400; ++k) {
        double newMoon;
        double start = NewMoonMonthStart(k, &newMoon);
        double hourUT = (newMoon + 0.5 - std::floor(newMoon + 0.5)) * 24.0;
        bool early = hourUT > 1e-4 && hourUT < 3.0 - 1e-4;
        bool late = hourUT > 3.0 + 1e-4 || hourUT < -1e-4;
        if (early) {
            EXPECT_EQ(start, newMoon) << k;
            ++sameDay;
        } else if (late) {
            EXPECT_EQ(start, newMoon + 1.0) << k;
            ++nextDay;
        }
    }
    EXPECT_GT(sameDay, 20);
    EXPECT_GT(nextDay, 300);
}

TEST(GregorianToHijriByMoonPhases, KnownDates)
{
    struct Case { int y, m, d, hy, hm, hd, weekday; } cases[] = {
        {1984, 9, 26, 1404, 12, 30, 3}, {1984, 9, 27, 1405, 1, 1, 4},
        {2024, 3, 11, 1445, 8, 30, 1},  {2024, 3, 12, 1445, 9, 1, 2},
        {2024, 7, 7, 1446, 1, 1, 0},    {2000, 1, 1, 1420, 9, 24, 6},
        {2026, 3, 5, 1447, 9, 15, 4},   {1582, 10, 15, 990, 9, 18, 5},
    };
    for (const Case& c : cases) {
        HijriDateRecord h = GregorianToHijriByMoonPhases(c.y, c.m, c.d);
        EXPECT_EQ(h.year, c.hy) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(h.month, c.hm) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(h.day, c.hd) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(h.weekday, c.weekday) << c.y << "-" << c.m << "-" << c.d;
    }
}

// Outside the tool's range, but the year numbering must still skip year 0: the computed
// 1 Muharram 1 is 19 July 622 (proleptic Gregorian), and the day before it ends year -1.
TEST(GregorianToHijriByMoonPhases, NoYearZeroAtTheHijra)
{
    HijriDateRecord before = GregorianToHijriByMoonPhases(622, 7, 18);
    HijriDateRecord first = GregorianToHijriByMoonPhases(622, 7, 19);
    EXPECT_EQ(before.year, -1);
    EXPECT_EQ(before.month, 12);
    EXPECT_EQ(first.year, 1);
    EXPECT_EQ(first.month, 1);
    EXPECT_EQ(first.day, 1);
    EXPECT_EQ(GregorianToHijriByMoonPhases(621, 1, 1).year, -2);
}

TEST(CalendarOperations, JulianDayAndMonthLength)
{
    EXPECT_EQ(CalendarDateToJulianDay(2000, 1, 1, 0.0f), 2451544.5);
    EXPECT_EQ(CalendarDateToJulianDay(1582, 10, 15, 0.0f), 2299160.5);
    EXPECT_EQ(CalendarDateToJulianDay(2000, 1, 1, 0.5f), 2451545.0);
    struct Case { int month, year, length; } cases[] = {
        {2, 2024, 29}, {2, 1900, 28}, {2, 2000, 29}, {2, 2023, 28}, {1, 2023, 31}, {4, 2023, 30}, {12, 9999, 31},
    };
    for (const Case& c : cases) EXPECT_EQ(CalendarMonthLength(c.month, c.year), c.length) << c.month << "/" << c.year;
}

// Windows of consecutive days at the ends of the range and around the century years
// where the first estimate is most strained; the whole range is walked by the long test.
TEST(GregorianToHijriByMoonPhases, PropertiesOverSampleWindows)
{
    struct Window { int y0, m0, d0, y1, m1, d1; } windows[] = {
        {1582, 10, 15, 1584, 12, 31}, {1899, 11, 1, 1901, 2, 28}, {1984, 1, 1, 1985, 12, 31},
        {2023, 6, 1, 2026, 6, 30},    {2399, 12, 1, 2401, 1, 31}, {5000, 1, 1, 5000, 12, 31},
        {9997, 1, 1, 9999, 12, 31},
    };
    for (const Window& w : windows) CheckHijriDaysBetween(w.y0, w.m0, w.d0, w.y1, w.m1, w.d1);
}
