// links: engine dovenar_report
// The main program's engine and report at the ends of their argument types: the inputs
// that fuzzing found overflowing or never ending. Run under the sanitizers, an overflow
// here fails the run.
#include "dovenar/report/monthly_report.h"
#include "dovenar/report/report_parameters.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"
#include "engine/prayer_times.h"
#include "engine/sun_times.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

const double kDaysPer400Years = 146097.0;

TEST(ExtremeInputs, JulianDayAtTheEndsOfInt)
{
    // The 400-year cycle holds out to the lowest year (whose January used to step below it).
    EXPECT_EQ(GregorianToJulianDay(INT_MIN + 400, 1, 1) - GregorianToJulianDay(INT_MIN, 1, 1),
              kDaysPer400Years);
    EXPECT_EQ(GregorianToJulianDay(INT_MAX, 12, 31) - GregorianToJulianDay(INT_MAX - 400, 12, 31),
              kDaysPer400Years);
    EXPECT_TRUE(std::isfinite(GregorianToJulianDay(2000, INT_MAX, 1)));
    EXPECT_TRUE(std::isfinite(GregorianToJulianDay(2000, INT_MIN, 1)));
}

TEST(ExtremeInputs, HijriCalendarOutsideTheTable)
{
    EXPECT_TRUE(std::isfinite(MeanHijriJulianDay(INT_MIN, INT_MIN, INT_MIN)));
    struct Case { int year, month, day; } civil[] = {
        {INT_MIN, 1, 1}, {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}, {0, 0, 0},
    };
    for (const Case& c : civil) {
        int hy = -1, hm = -1, hd = -1, weekday = -1;
        EXPECT_EQ(GregorianToHijri(c.year, c.month, c.day, &hy, &hm, &hd, &weekday), 1) << c.year;
        EXPECT_EQ(hy, 0);
        EXPECT_EQ(hm, 0);
        EXPECT_EQ(hd, 0);
        EXPECT_GE(weekday, 0);
        EXPECT_LE(weekday, 6);
    }

    // The repair steps stop at the ends of int: the year stays outside the table instead
    // of wrapping round to the other end.
    struct Repair { int year, month, day, year1, month1, day1; } repairs[] = {
        {INT_MAX, 13, 5, INT_MAX, 1, 5},
        {INT_MAX, 12, 31, INT_MAX, 1, 1},
        {INT_MIN, 0, 5, INT_MIN, 12, 5},
        {INT_MIN, 1, 0, INT_MIN, 12, 1},
        {1445, INT_MIN, 0, 1444, 12, 1},
        {1445, INT_MAX, 31, 1446, 1, 1},
    };
    for (const Repair& r : repairs) {
        int y = r.year, m = r.month, d = r.day, gy, gm, gd, weekday;
        EXPECT_EQ(HijriToGregorian(&y, &m, &d, &gy, &gm, &gd, &weekday), 1);
        EXPECT_EQ(y, r.year1) << r.year << " " << r.month << " " << r.day;
        EXPECT_EQ(m, r.month1) << r.year << " " << r.month << " " << r.day;
        EXPECT_EQ(d, r.day1) << r.year << " " << r.month << " " << r.day;
    }
}

TEST(ExtremeInputs, KeplersEquationEndsWhereItCannotConverge)
{
    // Newton's method never settles for these eccentricities; the solver still returns,
    // and with a number.
    for (double e : {SolveKepler(1.0, 5.0), SolveKepler(2.0, -1e7), SolveKepler(2.0, 1e7)})
        EXPECT_TRUE(std::isfinite(e)) << e;
    EXPECT_NEAR(SolveKepler(1.0, 0.0167), 1.0142, 1e-4);   // the earth's orbit, unchanged
}

// The bound on the passes cuts no real orbit short: for every eccentricity below 1 the
// result solves E - e sin E = M to the solver's tolerance, also near e = 1 where Newton's
// method is slowest.
TEST(ExtremeInputs, KeplersEquationIsSolvedForEveryRealOrbit)
{
    const double kTolerance = 1e-9;
    for (double eccentricity : {0.0, 0.0167, 0.5, 0.9, 0.99, 0.999}) {
        for (double meanAnomaly : {0.0, 1e-6, 0.5, 1.0, 3.14159, 6.0, -2.0}) {
            double e = SolveKepler(meanAnomaly, eccentricity);
            EXPECT_NEAR(e - eccentricity * std::sin(e), meanAnomaly, kTolerance)
                << "M " << meanAnomaly << ", e " << eccentricity;
        }
    }
}

TEST(ExtremeInputs, PrayerTimesOfAZoneFarOutEndAndFillEverySlot)
{
    // A zone of 6.4e13 hours drives the solar theory's eccentricity far outside 0..1.
    // The computation ends and writes slots 1..9 (meaningless numbers or NaN), as for
    // any other input; slot 0 is never written.
    PrayerParameters parameters;
    FillReportPrayerParameters(1.4062425820156932, NAN, 63864061608910.56, &parameters);
    const double kUntouched = 1234.5;
    double slots[10];
    for (double& slot : slots) slot = kUntouched;
    PrayerTimesOfDay times;
    static_assert(sizeof times == sizeof slots, "ten slots");
    std::memcpy(&times, slots, sizeof times);
    ComputePrayerTimes(134944274, 153391721, 382, &parameters, &times);
    std::memcpy(slots, &times, sizeof times);
    EXPECT_EQ(slots[0], kUntouched);
    for (int i = 1; i < 10; ++i) EXPECT_NE(std::memcmp(&slots[i], &kUntouched, sizeof kUntouched), 0) << i;
}

TEST(ExtremeInputs, ReportWeekdaysOfAFarYear)
{
    // 2,000,000,000 lies a whole number of 400-year cycles after 2000: 1 January is a
    // Saturday as it was in 2000, though its day number does not fit an int.
    static ReportText text;
    ASSERT_TRUE(FormatMonthlyReport(&text, 1.0, 15.59, 45.49, 2000000000, 1));
    const char* firstDay = std::strstr(text.bytes, "\r\n 1   ");
    ASSERT_NE(firstDay, nullptr);
    EXPECT_EQ(std::strncmp(firstDay + 7, "Sat", 3), 0);
}

}  // namespace
