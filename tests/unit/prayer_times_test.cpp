// links: engine dovenar_report
#include "engine/prayer_times.h"

#include "dovenar/report/report_parameters.h"
#include "engine/gregorian_calendar.h"
#include "engine/sun_times.h"
#include "reference_prayer_times.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <gtest/gtest.h>

static const double kDeg = 0.017453292519943295;
static const double kOffset = 0.016388;

static PrayerParameters ReportParameters(double latitude, double longitude, double zone)
{
    PrayerParameters p;
    FillReportPrayerParameters(latitude, longitude, zone, &p);
    return p;
}

static PrayerTimesOfDay Compute(int year, int month, int day, const PrayerParameters& p, int* result = nullptr)
{
    PrayerTimesOfDay t = {};
    int r = ComputePrayerTimes(year, month, day, &p, &t);
    if (result != nullptr) *result = r;
    return t;
}

static SunTimes Sun(int year, int month, int day, double latitudeDegrees, const PrayerParameters& p)
{
    SunTimes sun;
    ComputeSunTimes(year, month, day, -p.longitude, latitudeDegrees * kDeg, -p.timeZone, &sun);
    return sun;
}

// The report's parameters, 2013: the six printed times and the morning time.
TEST(ComputePrayerTimes, TableOfPlaces)
{
    struct Case {
        double lat, lon, zone;
        int month, day;
        double fajr, shorooq, dhuhr, asr, maghrib, isha, morning;
    } cases[] = {
        {45.49, 15.59, 1, 6, 21, 1.251457, 4.147424, 12.005535, 16.177651, 19.847258, 21.347258, 4.73222},
        {30.0, 31.25, 2, 3, 21, 4.531793, 5.923955, 12.054293, 15.511442, 18.168243, 19.668243, 6.327885},
        {60.0, 10.0, 1, 6, 21, 1.196624, 2.927756, 12.378201, 17.075492, 21.812259, 23.312259, 3.961257},
        {70.0, 20.0, 1, 6, 21, 1.058751, 3.886437, 11.711535, 15.866671, 19.520245, 21.020245, 4.464475},
        {65.5, 20.0, 1, 6, 10, -0.037827, 0.596471, 11.672682, 16.587221, 22.732504, 24.232504, 2.491224},
        {-70.0, 20.0, 1, 12, 21, 0.996018, 3.823352, 11.648269, 15.803359, 19.456799, 20.956799, 4.40137},
    };
    const double kTolerance = 1e-6;
    for (const Case& c : cases) {
        int result = -1;
        PrayerTimesOfDay t = Compute(2013, c.month, c.day, ReportParameters(c.lat, c.lon, c.zone), &result);
        SCOPED_TRACE(testing::Message() << c.lat << " " << c.month << "-" << c.day);
        EXPECT_EQ(result, kPrayerTimesExact);
        EXPECT_NEAR(t.fajr, c.fajr, kTolerance);
        EXPECT_NEAR(t.shorooq, c.shorooq, kTolerance);
        EXPECT_NEAR(t.dhuhr, c.dhuhr, kTolerance);
        EXPECT_NEAR(t.asr, c.asr, kTolerance);
        EXPECT_NEAR(t.maghrib, c.maghrib, kTolerance);
        EXPECT_NEAR(t.isha, c.isha, kTolerance);
        EXPECT_NEAR(t.morningAltitudeTime, c.morning, kTolerance);
        EXPECT_EQ(t.unusedSlot, 0.0);
        // The night is a fixed interval after sunset with a zero night angle.
        EXPECT_EQ(t.isha, t.maghrib + 1.5);
        EXPECT_EQ(t.ishaVariant, t.isha);
    }
}

TEST(ComputePrayerTimes, VariantsOfDawn)
{
    // Below the height-correction bound's latitude and the 48 degree rule: slots 7 = 1.
    PrayerTimesOfDay t = Compute(2013, 6, 21, ReportParameters(45.49, 15.59, 1));
    EXPECT_EQ(t.fajrVariant, t.fajr);
    // At 70 N the 45 degree dawn is reached but past the threshold: slot 1 is the solstice
    // share (dawn carrying -offset), slot 7 the exact dawn (+offset).
    t = Compute(2013, 6, 21, ReportParameters(70.0, 20.0, 1));
    EXPECT_NEAR(t.fajrVariant, 1.091527, 1e-6);
    EXPECT_NEAR(t.fajrVariant - t.fajr, 2.0 * kOffset, 1e-12);
}

TEST(ComputePrayerTimes, HeightCorrectionWidensTheDay)
{
    PrayerParameters p = ReportParameters(30.0, 31.25, 2);
    SunTimes sun = Sun(2013, 3, 21, 30.0, p);
    EXPECT_NEAR(sun.sunrise, 5.966735, 1e-6);
    EXPECT_NEAR(sun.sunset, 18.109075, 1e-6);
    PrayerTimesOfDay t = Compute(2013, 3, 21, p);
    EXPECT_NEAR(sun.sunrise - t.shorooq, 0.04278, 1e-5);
    EXPECT_NEAR(t.maghrib - kOffset - sun.sunset, 0.04278, 1e-5);

    // A zero height leaves its side at the raw sun time, also when the other side is widened.
    p.sunriseHeight = 0.0;
    t = Compute(2013, 3, 21, p);
    EXPECT_EQ(t.shorooq, sun.sunrise);
    EXPECT_NEAR(t.maghrib - kOffset - sun.sunset, 0.04278, 1e-5);
    p.sunriseHeight = 300.0;
    p.sunsetHeight = 0.0;
    t = Compute(2013, 3, 21, p);
    EXPECT_EQ(t.maghrib, sun.sunset + kOffset);
}

TEST(NightFractions, SolsticeSharesAtTheReferenceLatitude)
{
    PrayerParameters p = ReportParameters(60.0, 10.0, 1);
    double isha = 0.0, fajr = 0.0;
    NightFractions(2013, 6, 21, &p, &isha, &fajr);
    EXPECT_NEAR(fajr, 0.3373287791879809, 1e-12);
    EXPECT_NEAR(isha, 0.1789425085475383, 1e-15);

    // 60 N on 21 June: dawn is the share applied to the place's own night.
    SunTimes sun = Sun(2013, 6, 21, 60.0, p);
    PrayerTimesOfDay t = Compute(2013, 6, 21, p);
    EXPECT_NEAR(t.fajr, sun.sunrise - (24.0 - sun.sunset + sun.sunrise) * fajr, 1e-12);
}

// The night-fraction rule as its definition reads, on the independent sun of
// reference_prayer_times.h (Meeus's sun, each event found by bisection on the altitude):
// at 45 degrees (the place's longitude and zone) on 21 June, the share of the night
// from dawn (the margin taken off; at midnight where the sun never sinks to the angle)
// to sunrise, and from sunset to night (the margin added); the place's dawn and night
// then lie those shares of its own night (standard altitude, no height correction above
// 0.79 rad) before its sunrise and after its sunset.
struct ShareRuleTimes {
    double fajr, isha;
};

static ShareRuleTimes ByTheNightShares(double latitude, double longitude, double zone, double fajrDegrees,
                                       double ishaDegrees)
{
    reference::Convention angles = {fajrDegrees, ishaDegrees, 0.0, 0.0, 1.0, 0, 0.0, 0.0};
    reference::Day there(2013, 6, 21, 45.0, longitude, zone);
    reference::AngleTimes r = reference::FindAngleTimes(there, angles);
    double referenceNight = 24.0 - (r.sunset - r.sunrise);
    double dawn = (r.dawn == r.dawn ? r.dawn : r.noon - 12.0) - kOffset;
    double night = (r.nightfall == r.nightfall ? r.nightfall : r.noon + 12.0) + kOffset;
    reference::Day here(2013, 6, 21, latitude, longitude, zone);
    reference::AngleTimes h = reference::FindAngleTimes(here, angles);
    double placeNight = 24.0 - (h.sunset - h.sunrise);
    return {h.sunrise - placeNight * (r.sunrise - dawn) / referenceNight,
            h.sunset + placeNight * (night - r.sunset) / referenceNight};
}

// The two computations' suns and their ways to find an event differ by far less.
static const double kReferenceToleranceHours = 30.0 / 3600.0;

// A night angle the sun does not reach even at the reference latitude (22 degrees at
// 45 N in June) puts the night at midnight instead of making the share NaN: the times
// are the independent computation's, whose share is then a half of the night.
TEST(NightFractions, UnreachedAngleIsClamped)
{
    PrayerParameters p = ReportParameters(60.0, 10.0, 1);
    p.ishaAngle = 22.0 * kDeg;
    p.fajrAngle = 22.0 * kDeg;
    double isha = 0.0, fajr = 0.0;
    NightFractions(2013, 6, 21, &p, &isha, &fajr);
    EXPECT_TRUE(std::isfinite(isha) && std::isfinite(fajr));
    PrayerTimesOfDay t = Compute(2013, 6, 21, p);
    ShareRuleTimes expected = ByTheNightShares(60.0, 10.0, 1.0, 22.0, 22.0);
    EXPECT_NEAR(t.fajr, expected.fajr, kReferenceToleranceHours);
    EXPECT_NEAR(t.isha, expected.isha, kReferenceToleranceHours);
}

// Polar night, midnight sun and days of 1 hour or less or 23 hours or more are taken at
// the reference latitude (45 degrees with the place's sign, no height correction); the
// days just inside the bounds keep the place's own sun. The near-bound fixtures lie 0.01
// degrees apart.
TEST(ComputePrayerTimes, HighLatitudeMode)
{
    struct Case { double lat; int month, day; bool high; const char* what; } cases[] = {
        {70.0, 6, 21, true, "midnight sun"},
        {70.0, 12, 21, true, "polar night (status 16)"},
        {-70.0, 12, 21, true, "southern midnight sun"},
        {65.53, 6, 21, false, "day of 22.98 hours"},
        {65.54, 6, 21, true, "day of 23.003 hours"},
        {67.21, 12, 21, false, "day of 1.027 hours"},
        {67.22, 12, 21, true, "day of 0.9986 hours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrayerParameters p = ReportParameters(c.lat, 20.0, 1);
        PrayerTimesOfDay t = Compute(2013, c.month, c.day, p);
        SunTimes own = Sun(2013, c.month, c.day, c.lat, p);
        SunTimes reference = Sun(2013, c.month, c.day, c.lat < 0 ? -45.0 : 45.0, p);
        const SunTimes& used = c.high ? reference : own;
        EXPECT_EQ(t.shorooq, used.sunrise);
        EXPECT_EQ(t.maghrib, used.sunset + kOffset);
        EXPECT_EQ(t.dhuhr, used.noon + kOffset);
        EXPECT_TRUE(std::isfinite(t.fajr) && std::isfinite(t.asr) && std::isfinite(t.fajrVariant) &&
                    std::isfinite(t.morningAltitudeTime));
    }

    // In high-latitude mode the day is the reference latitude's day without heights,
    // except dawn (slot 1), which the 48 degree rule places by the solstice share.
    PrayerParameters reference = ReportParameters(45.0, 20.0, 1);
    reference.sunriseHeight = reference.sunsetHeight = 0.0;
    for (int month : {6, 12}) {
        PrayerTimesOfDay high = Compute(2013, month, 21, ReportParameters(70.0, 20.0, 1));
        PrayerTimesOfDay at45 = Compute(2013, month, 21, reference);
        SCOPED_TRACE(month);
        EXPECT_EQ(high.shorooq, at45.shorooq);
        EXPECT_EQ(high.dhuhr, at45.dhuhr);
        EXPECT_EQ(high.asr, at45.asr);
        EXPECT_EQ(high.maghrib, at45.maghrib);
        EXPECT_EQ(high.isha, at45.isha);
        EXPECT_EQ(high.fajrVariant, at45.fajr);
        EXPECT_EQ(high.morningAltitudeTime, at45.morningAltitudeTime);
    }
}

// -0.0 is a northern latitude: the reference latitude and the solstice are June's.
TEST(ComputePrayerTimes, NegativeZeroLatitudeIsNorthern)
{
    PrayerParameters north = ReportParameters(0.0, 20.0, 1);
    PrayerParameters negativeZero = ReportParameters(-0.0, 20.0, 1);
    PrayerParameters south = ReportParameters(-1e-9, 20.0, 1);
    ASSERT_TRUE(std::signbit(negativeZero.latitude));
    double isha[3], fajr[3];
    NightFractions(2013, 3, 1, &north, &isha[0], &fajr[0]);
    NightFractions(2013, 3, 1, &negativeZero, &isha[1], &fajr[1]);
    NightFractions(2013, 3, 1, &south, &isha[2], &fajr[2]);
    EXPECT_EQ(fajr[1], fajr[0]);
    EXPECT_EQ(isha[1], isha[0]);
    EXPECT_NE(fajr[2], fajr[0]);

    // A dawn angle the equatorial sun never reaches in June (70 degrees) goes by the
    // solstice share: June's at the northern reference latitude for -0.0.
    for (PrayerParameters* p : {&north, &negativeZero, &south}) p->fajrAngle = 70.0 * kDeg;
    PrayerTimesOfDay a = Compute(2013, 6, 21, north);
    PrayerTimesOfDay b = Compute(2013, 6, 21, negativeZero);
    PrayerTimesOfDay c = Compute(2013, 6, 21, south);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_NE(a.fajr, c.fajr);
}

// 47.8 N on 21 June 2013: the sun does not sink 19 degrees below the horizon, so dawn
// goes by the solstice share of the reference latitude instead of becoming NaN.
TEST(ComputePrayerTimes, UnreachedDawnBelow48Degrees)
{
    PrayerParameters p = ReportParameters(47.8, 15.0, 1);
    PrayerTimesOfDay t = Compute(2013, 6, 21, p);
    ShareRuleTimes expected = ByTheNightShares(47.8, 15.0, 1.0, 19.0, 19.0);
    EXPECT_NEAR(t.fajr, expected.fajr, kReferenceToleranceHours);
    EXPECT_EQ(t.fajrVariant, t.fajr);

    // With a 19 degree night angle the night follows the same rule.
    p.ishaAngle = 19.0 * kDeg;
    t = Compute(2013, 6, 21, p);
    EXPECT_NEAR(t.isha, expected.isha, kReferenceToleranceHours);
    EXPECT_EQ(t.ishaVariant, t.isha);

    // In March the angle is reached and dawn is exact: before sunrise by more than the
    // 19 degree arc's difference from the rising arc.
    t = Compute(2013, 3, 21, ReportParameters(47.8, 15.0, 1));
    EXPECT_GT(t.shorooq - t.fajr, 1.5);
    EXPECT_LT(t.shorooq - t.fajr, 2.0);
}

// A night angle: exact below 48 degrees, by the solstice share where it is shallow.
TEST(ComputePrayerTimes, NightByAngle)
{
    PrayerParameters p = ReportParameters(30.0, 31.25, 2);
    p.ishaAngle = 17.0 * kDeg;
    PrayerTimesOfDay t = Compute(2013, 3, 21, p);
    EXPECT_GT(t.isha - t.maghrib, 1.1);
    EXPECT_LT(t.isha - t.maghrib, 1.4);
    EXPECT_EQ(t.ishaVariant, t.isha);

    p = ReportParameters(60.0, 10.0, 1);
    p.ishaAngle = 17.0 * kDeg;
    t = Compute(2013, 6, 21, p);
    SunTimes sun = Sun(2013, 6, 21, 60.0, p);
    double isha = 0.0, fajr = 0.0;
    NightFractions(2013, 6, 21, &p, &isha, &fajr);
    EXPECT_NEAR(t.isha, sun.sunset + (24.0 - sun.sunset + sun.sunrise) * isha, 1e-12);
    EXPECT_NEAR(t.ishaVariant, t.isha, 1e-12);   // on the solstice the day's share is the same
}

TEST(ComputePrayerTimes, Fallbacks)
{
    // The afternoon altitude lies above the noon sun (a negative shadow factor).
    PrayerParameters p = ReportParameters(30.0, 31.25, 2);
    p.asrShadowFactor = -0.5;
    int result = -1;
    PrayerTimesOfDay t = Compute(2013, 3, 21, p, &result);
    EXPECT_EQ(result, kAfternoonFallback);
    EXPECT_EQ(t.asr, t.dhuhr + 3.5);

    // A day of about one hour: the sun never climbs to 4.2 degrees.
    t = Compute(2013, 12, 21, ReportParameters(67.21, 20.0, 1), &result);
    EXPECT_EQ(result, kPrayerTimesExact);
    EXPECT_EQ(t.morningAltitudeTime, t.shorooq + 0.25);
}

// Every latitude from pole to pole, every day of a year: no slot is ever NaN, with the
// report's parameters and with a 19 degree night angle.
TEST(ComputePrayerTimes, NoSlotIsNaN)
{
    int nanDays = 0;
    for (double ishaAngle : {0.0, 19.0 * kDeg}) {
        for (int tenths = -900; tenths <= 900; tenths += 5) {
            PrayerParameters p = ReportParameters(tenths / 10.0, 20.0, 1);
            p.ishaAngle = ishaAngle;
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= GregorianMonthLength(2013, month); ++day) {
                    PrayerTimesOfDay t = Compute(2013, month, day, p);
                    const double* slot = &t.fajr;
                    for (int i = 0; i < 9; ++i) {
                        if (!std::isfinite(slot[i]) && nanDays++ < 5)
                            ADD_FAILURE() << tenths / 10.0 << " " << month << "-" << day << " slot " << i + 1;
                    }
                }
            }
        }
    }
    EXPECT_EQ(nanDays, 0);
}

// The afternoon altitude is the angle arctan(1/t) and the hour-angle cosine takes the
// sine of that angle. The algebraic form x / sqrt(x^2 + 1), x = 1/t, that a compiler
// may put in its place is a bit off on about one day in twelve; on these days it is.
TEST(ComputePrayerTimes, AfternoonToTheLastBit)
{
    struct Case { double lat, lon, zone; int year, month, day; double asr; } cases[] = {
        {30.0, 31.25, 2, 2013, 4, 16, 15.514366519116583},
        {30.0, 31.25, 2, 2013, 9, 10, 15.41492321159523},
        {30.0, 31.25, 2, 2014, 12, 30, 14.77814464911334},
        {45.49, 15.59, 1, 2013, 7, 23, 16.17136679837777},
        {45.49, 15.59, 1, 2013, 8, 6, 16.06619707812929},
        {51.5, -0.12, 0, 2015, 12, 22, 13.643253643261248},
    };
    for (const Case& c : cases) {
        PrayerTimesOfDay t = Compute(c.year, c.month, c.day, ReportParameters(c.lat, c.lon, c.zone));
        EXPECT_EQ(t.asr, c.asr) << c.lat << " " << c.year << "-" << c.month << "-" << c.day << ": "
                                << std::setprecision(17) << t.asr;
    }
}
