// links: engine
#include "engine/sun_times.h"

#include <cmath>
#include <iomanip>
#include <gtest/gtest.h>

static const double kDeg = 0.017453292519943295;

// 45.49 N, 15.59 E, zone +1 on 21 June 2013: values to the last printed digit.
TEST(ComputeSunTimes, WorkedExample)
{
    SunTimes sun;
    double jd = ComputeSunTimes(2013, 6, 21, -0.272096830385916, 0.7939502767322205, -1.0, &sun);
    const double kTight = 1e-13;
    EXPECT_EQ(jd, 2456464.5);
    EXPECT_EQ(sun.julianDay, 2456464.5);
    EXPECT_NEAR(sun.declination, 0.4091344372711057, kTight);
    EXPECT_NEAR(sun.noon, 11.989146799851165, kTight);
    EXPECT_NEAR(sun.sunrise, 4.147423572047414, kTight);
    EXPECT_NEAR(sun.sunset, 19.830870027654917, kTight);
    EXPECT_EQ(sun.status, 0);
}

TEST(ComputeSunTimes, PolarNightAndMidnightSun)
{
    SunTimes sun;
    ComputeSunTimes(2013, 12, 21, -20.0 * kDeg, 70.0 * kDeg, -1.0, &sun);
    EXPECT_EQ(sun.status, kSunNeverRises);
    EXPECT_NEAR(sun.noon, 11.63188109, 1e-8);
    EXPECT_EQ(sun.sunrise, sun.noon);
    EXPECT_EQ(sun.sunset, sun.noon);

    ComputeSunTimes(2013, 6, 21, -20.0 * kDeg, 70.0 * kDeg, -1.0, &sun);
    EXPECT_EQ(sun.status, 0);
    EXPECT_NEAR(sun.noon, 11.6951468, 1e-7);
    EXPECT_TRUE(std::isnan(sun.sunrise));
    EXPECT_TRUE(std::isnan(sun.sunset));

    // The same place in the south has the seasons the other way round.
    ComputeSunTimes(2013, 6, 21, -20.0 * kDeg, -70.0 * kDeg, -1.0, &sun);
    EXPECT_EQ(sun.status, kSunNeverRises);
}

// The zone moves the moment of the solar elements (local midnight in universal time)
// but not the date: a zone 24 hours west is the next day's midnight at zone 0, and the
// noon of the same place shifts by exactly the zone difference plus the equation of
// time's change.
TEST(ComputeSunTimes, ZoneMovesTheTimeArgumentNotTheDate)
{
    SunTimes west, nextDay, zero, five;
    double jd = ComputeSunTimes(2013, 3, 10, 0.0, 0.5, 24.0, &west);
    ComputeSunTimes(2013, 3, 11, 0.0, 0.5, 0.0, &nextDay);
    EXPECT_EQ(jd, 2456361.5);
    EXPECT_EQ(west.declination, nextDay.declination);

    ComputeSunTimes(2013, 3, 10, 0.0, 0.5, 0.0, &zero);
    ComputeSunTimes(2013, 3, 10, 0.0, 0.5, 5.0, &five);
    EXPECT_EQ(five.julianDay, zero.julianDay);
    EXPECT_NE(five.declination, zero.declination);
    // Around the March equinox the declination grows by about 0.4 degrees a day.
    EXPECT_NEAR(five.declination - zero.declination, 5.0 / 24.0 * 0.4 * kDeg, 0.02 * kDeg);
    EXPECT_NEAR(zero.noon - five.noon, 5.0, 0.001);
}

TEST(SolveKepler, SolvesTheEquation)
{
    struct Case { double m, e; } cases[] = {
        {0.0, 0.0167}, {1.0, 0.0167}, {3.0, 0.0167}, {6.2, 0.0167}, {-2.0, 0.0167}, {2.5, 0.0}, {1.0, 0.9},
    };
    for (const Case& c : cases) {
        double e = SolveKepler(c.m, c.e);
        EXPECT_NEAR(e - c.e * std::sin(e), c.m, 1e-12) << c.m << " " << c.e;
    }
    EXPECT_EQ(SolveKepler(2.5, 0.0), 2.5);
}

// The reduction equals the step-by-step one it replaces, bit for bit.
TEST(ReduceDegrees, SameAsStepwiseReduction)
{
    auto stepwise = [](double x) {
        while (x > 360.0) x -= 360.0;
        while (x < 0.0) x += 360.0;
        return x;
    };
    double values[] = {0.0, 360.0, 720.0, -360.0, -720.0, 359.9999999999, 360.0000000001,
                       41130.123456789012, 40886.57 + 1e-9, -12345.678901234, 2.9e6 + 0.1,
                       -2.9e6 - 0.3, 1e-300, -1e-300, 7.25};
    for (double v : values) {
        EXPECT_EQ(ReduceDegrees(v), stepwise(v)) << v;
        EXPECT_FALSE(std::signbit(ReduceDegrees(v))) << v;
    }
    for (int i = 0; i < 20000; ++i) {
        double t = -10.0 + i * 0.001137;   // centuries from 1900, years 900 to 3174
        double l = 279.6966778 + 36000.76892 * t + 0.0003025 * t * t;
        ASSERT_EQ(ReduceDegrees(l), stepwise(l)) << t;
    }
    EXPECT_EQ(ReduceDegrees(720.0), 360.0);
}

// At 180 degrees east in zone 0 noon is minus the equation of time itself, to the last
// bit, so these values show how its series is evaluated: the term (5/4) e^2 sin 2M
// squares e first and then scales it (1.25 e e taken from the left is one bit off on
// these days).
TEST(ComputeSunTimes, EquationOfTimeToTheLastBit)
{
    struct Case { int year, month, day; double noon; } cases[] = {
        {2000, 6, 20, 0.025038811395459243},
        {2005, 6, 1, -0.037266437582881354},
        {2007, 6, 10, -0.012255317855915146},
        {2013, 3, 26, 0.09577000108147578},
    };
    for (const Case& c : cases) {
        SunTimes sun;
        ComputeSunTimes(c.year, c.month, c.day, -3.141592653589793, 0.0, 0.0, &sun);
        EXPECT_EQ(sun.noon, c.noon) << c.year << "-" << c.month << "-" << c.day << ": "
                                    << std::setprecision(17) << sun.noon;
    }
}
