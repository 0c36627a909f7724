// links: engine
// Each authority's own minutes and rounding to the minute: the engine's minute of each
// time against the independent computation of the angles (reference_prayer_times.h)
// with the minutes the authorities publish (Diyanet's temkin, Dubai's Awqaf, MUIS,
// KEMENAG's ihtiyat, Algeria, Jordan, Lisbon, Morocco), typed here as they publish them.
#include "reference_prayer_times.h"

#include "engine/convention_times.h"
#include "engine/gregorian_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

const char* const kTimeNames[6] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};
enum { U = 1, D = -1 };   // up, down

struct Published {
    const char* method;
    double fajr, isha, ishaMinutes;   // degrees; minutes after Maghrib where isha is 0
    double minutes[6];
    int rounding[6];
    const char* place;
    double latitude, longitude, zone;
};

const Published kPublished[] = {
    {"turkey", 18, 17, 0, {0, -7, 5, 4, 7, 0}, {U, D, U, U, U, U}, "Ankara", 39.93, 32.86, 3},
    {"dubai", 18.2, 18.2, 0, {0, -3, 3, 3, 3, 0}, {U, D, U, U, U, U}, "Dubai", 25.27, 55.30, 4},
    {"singapore", 20, 18, 0, {0, 0, 0, 0, 0, 0}, {U, D, U, U, U, U}, "Singapore", 1.29, 103.85, 8},
    {"kemenag", 20, 18, 0, {2, -2, 2, 2, 2, 2}, {U, D, U, U, U, U}, "Jakarta", -6.21, 106.85, 7},
    {"algeria", 18, 17, 0, {0, 0, 0, 0, 3, 0}, {U, D, U, U, U, U}, "Algiers", 36.75, 3.06, 1},
    {"jordan", 18, 18, 0, {0, 0, 0, 0, 5, 0}, {U, D, U, U, U, U}, "Amman", 31.95, 35.93, 3},
    {"portugal", 18, 0, 77, {0, 0, 0, 0, 3, 3}, {U, D, U, U, U, U}, "Lisbon", 38.72, -9.14, 0},
    {"morocco", 19, 17, 0, {0, 0, 5, 0, 0, 0}, {D, D, U, U, U, U}, "Rabat", 34.02, -6.84, 1},
    {"jakim", 20, 18, 0, {0, 0, 0, 0, 0, 0}, {U, D, U, U, U, U}, "Kuala Lumpur", 3.14, 101.69, 8},
    {"tunisia", 18, 18, 0, {0, 0, 0, 0, 0, 0}, {U, D, U, U, U, U}, "Tunis", 36.81, 10.18, 1},
    {"gulf", 19.5, 0, 90, {0, 0, 0, 0, 0, 0}, {U, D, U, U, U, U}, "Doha", 25.29, 51.53, 3},
    {"mwl", 18, 17, 0, {0, 0, 0, 0, 0, 0}, {U, D, U, U, U, U}, "London", 51.51, -0.13, 0},
};

// The minute of a time in hours, rounded as published (the engine's rounded times lie
// a hair past their minute, so the floor of the engine's minutes is its minute).
long PublishedMinute(double hours, int rounding)
{
    double minutes = hours * 60.0;
    return rounding == U ? (long)std::ceil(minutes) : (long)std::floor(minutes);
}

}  // namespace

// Every day of 2026 at each authority's capital: each of the six times on the minute the
// authority's figures give, except where the independent time lies within 3 s of a
// whole minute (there two computations may fall either side).
TEST(ConventionMinutes, EachAuthoritysMinutesAndRounding)
{
    int compared = 0;
    for (const Published& k : kPublished) {
        ConventionChoice c;
        SetDefaultConventionChoice(&c);
        c.convention = FindConvention(k.method);
        ASSERT_NE(c.convention, nullptr) << k.method;
        reference::Convention definition = {k.fajr, k.isha, k.ishaMinutes, 0, 1, std::fabs(k.latitude) < 48 ? 1 : 2,
                                            0, 0};
        int wrong = 0;
        for (int dayOfYear = 1; dayOfYear <= 365; ++dayOfYear) {
            int y = 2026, m = 1, d = dayOfYear;
            while (d > GregorianMonthLength(y, m)) d -= GregorianMonthLength(y, m++);
            PrayerTimesOfDay t = {};
            ComputeConventionTimes(y, m, d, k.latitude, k.longitude, k.zone, &c, &t);
            reference::Day day(y, m, d, k.latitude, k.longitude, k.zone);
            reference::Times r = reference::Compute(y, day, definition);
            const double* got = &t.fajr;
            for (int i = 0; i < 6; ++i) {
                double expected = r.t[i] + k.minutes[i] / 60.0;
                double seconds = expected * 3600.0;
                double fromMinute = std::fabs(seconds - 60.0 * std::round(seconds / 60.0));
                if (fromMinute < 3.0) continue;
                ++compared;
                long want = PublishedMinute(expected, k.rounding[i]);
                long have = (long)std::floor(got[i] * 60.0);
                if (have != want && ++wrong <= 5)
                    ADD_FAILURE() << k.method << " " << k.place << " " << m << "-" << d << " " << kTimeNames[i]
                                  << ": minute " << have << " instead of " << want;
                // Exactly on the minute: no seconds left over for a printer to show.
                EXPECT_NEAR(got[i] * 60.0 - (double)have, 0.0, 1e-3) << k.method << " " << kTimeNames[i];
            }
        }
    }
    EXPECT_GT(compared, 12 * 365 * 6 * 9 / 10);
}

// The Moonsighting Committee's seasonal minutes, worked by hand from its published
// constants: at 51.5 degrees north on 20 March 2026 (89 days after the winter solstice)
// and on 22 June (183 days, midsummer); at 33.9 degrees south on 21 December (183 days
// after its winter solstice of 21 June).
TEST(ConventionMinutes, MoonsightingSeasonalMinutes)
{
    struct Case {
        double latitude; int month, day, shafaq;
        double fajr, isha;
    } cases[] = {
        // f = 51.5/55 = 0.93636. Fajr a = 75 + 28.65 f = 101.827, b = 75 + 19.44 f = 93.203,
        // a + (b - a) 89/91 = 93.393. Isha (general) a = 75 + 25.60 f = 98.971,
        // b = 75 + 2.05 f = 76.920: 77.405.
        {51.5, 3, 20, kShafaqGeneral, 93.393, 77.405},
        // d = 75 + 48.10 f = 120.039; general 75 + 6.14 f = 80.749; ahmer 62 + 19.44 f =
        // 80.203; abyad 75 + 81.84 f = 151.632.
        {51.5, 6, 22, kShafaqGeneral, 120.039, 80.749},
        {51.5, 6, 22, kShafaqAhmer, 120.039, 80.203},
        {51.5, 6, 22, kShafaqAbyad, 120.039, 151.632},
        // f = 33.9/55 = 0.61636: fajr d = 75 + 48.10 f = 104.647, general 75 + 6.14 f = 78.785.
        {-33.9, 12, 21, kShafaqGeneral, 104.647, 78.785},
    };
    for (const Case& k : cases) {
        double fajr = 0, isha = 0;
        SeasonalMinutes(k.latitude, 2026, k.month, k.day, k.shafaq, &fajr, &isha);
        EXPECT_NEAR(fajr, k.fajr, 0.01) << k.latitude << " " << k.month << "-" << k.day;
        EXPECT_NEAR(isha, k.isha, 0.01) << k.latitude << " " << k.month << "-" << k.day << " shafaq " << k.shafaq;
    }
}

// Moonsighting at London: Fajr the later of 18 degrees and sunrise less the seasonal
// minutes, Isha the earlier of 18 degrees and sunset plus them, Dhuhr 5 and Maghrib 3
// minutes late, each up to the minute, sunrise down; from 55 degrees a seventh of the
// night; beyond 60 degrees the times of 60 degrees.
TEST(ConventionMinutes, MoonsightingTimes)
{
    ConventionChoice c;
    SetDefaultConventionChoice(&c);
    c.convention = FindConvention("moonsighting");
    ASSERT_NE(c.convention, nullptr);
    struct Case { double latitude, longitude, zone; int month, day; double fajrMinutes, ishaMinutes; } cases[] = {
        {51.5, -0.13, 0, 3, 20, 93.393, 77.405},   // the seasonal minutes bound both angles
        {51.5, -0.13, 1, 6, 22, 120.039, 80.749},  // 18 degrees not reached: the minutes alone
        {21.42, 39.83, 3, 1, 15, 0, 0},            // Makkah: the angles (minutes worked below)
    };
    for (const Case& k : cases) {
        PrayerTimesOfDay t = {};
        ComputeConventionTimes(2026, k.month, k.day, k.latitude, k.longitude, k.zone, &c, &t);
        reference::Day day(2026, k.month, k.day, k.latitude, k.longitude, k.zone);
        double sunrise = day.AtAltitude(-50.0 / 60.0, -1), sunset = day.AtAltitude(-50.0 / 60.0, +1);
        double dawn = day.AtAltitude(-18.0, -1), night = day.AtAltitude(-18.0, +1);
        double fajrMinutes = k.fajrMinutes, ishaMinutes = k.ishaMinutes;
        if (fajrMinutes == 0) {
            // 21.42 N, 25 days after the solstice: f = 0.38945, a = 86.158, b = 82.571;
            // fajr 86.158 - 3.587 x 25/91 = 85.173; isha a = 84.970, b = 75.798: 82.450.
            fajrMinutes = 85.173;
            ishaMinutes = 82.450;
        }
        double fajr = dawn == dawn ? std::max(dawn, sunrise - fajrMinutes / 60.0) : sunrise - fajrMinutes / 60.0;
        double isha = night == night ? std::min(night, sunset + ishaMinutes / 60.0) : sunset + ishaMinutes / 60.0;
        double expected[6] = {fajr, sunrise, day.Transit() + 5.0 / 60.0, 0, sunset + 3.0 / 60.0, isha};
        int rounding[6] = {U, D, U, U, U, U};
        const double* got = &t.fajr;
        for (int i = 0; i < 6; ++i) {
            if (i == 3) continue;   // Asr: the standard shadow, checked with the other methods
            EXPECT_EQ((long)std::floor(got[i] * 60.0), PublishedMinute(expected[i], rounding[i]))
                << k.latitude << " " << k.month << "-" << k.day << " " << kTimeNames[i];
        }
    }
    // 57 degrees north on 22 June: a seventh of the night (sunset 22:00 to sunrise 4:19 at
    // 5 W on UTC+1 is some 6.3 hours, 54 minutes), not the seasonal minutes.
    PrayerTimesOfDay high = {};
    ComputeConventionTimes(2026, 6, 22, 57.0, -5.0, 1, &c, &high);
    reference::Day north(2026, 6, 22, 57.0, -5.0, 1);
    double rise = north.AtAltitude(-50.0 / 60.0, -1), set = north.AtAltitude(-50.0 / 60.0, +1);
    double seventh = (24.0 - set + rise) / 7.0;
    EXPECT_EQ((long)std::floor(high.fajr * 60.0), PublishedMinute(rise - seventh, U));
    EXPECT_EQ((long)std::floor(high.isha * 60.0), PublishedMinute(set + seventh, U));
    // 65 degrees north: the times of 60 degrees.
    PrayerTimesOfDay far = {}, sixty = {};
    ComputeConventionTimes(2026, 6, 22, 65.0, 25.0, 3, &c, &far);
    ComputeConventionTimes(2026, 6, 22, 60.0, 25.0, 3, &c, &sixty);
    EXPECT_EQ(std::memcmp(&far.fajr, &sixty.fajr, 6 * sizeof(double)), 0);
}

// --rounding on any method: every time to the nearest minute, or all up, or all down;
// classic without it cuts as it always did (its raw times unchanged, bit for bit).
TEST(ConventionMinutes, RoundingChosenByTheUser)
{
    ConventionChoice c;
    SetDefaultConventionChoice(&c);
    c.convention = FindConvention("isna");
    PrayerTimesOfDay raw = {};
    ComputeConventionRawTimes(2026, 4, 9, 40.71, -74.0, -4, &c, &raw);
    for (int rounding : {kRoundingNearest, kRoundingUp, kRoundingDown}) {
        c.rounding = rounding;
        PrayerTimesOfDay t = {};
        ComputeConventionTimes(2026, 4, 9, 40.71, -74.0, -4, &c, &t);
        for (int i = 0; i < 6; ++i) {
            double minutes = (&raw.fajr)[i] * 60.0;
            long want = rounding == kRoundingNearest ? std::lround(minutes)
                        : rounding == kRoundingUp    ? (long)std::ceil(minutes)
                                                     : (long)std::floor(minutes);
            EXPECT_EQ((long)std::floor((&t.fajr)[i] * 60.0), want) << rounding << " " << kTimeNames[i];
        }
    }
    ConventionChoice classic;
    SetDefaultConventionChoice(&classic);
    PrayerTimesOfDay a = {}, b = {};
    ComputeConventionTimes(2026, 4, 9, 40.71, -74.0, -4, &classic, &a);
    ComputeConventionRawTimes(2026, 4, 9, 40.71, -74.0, -4, &classic, &b);
    EXPECT_EQ(std::memcmp(&a.fajr, &b.fajr, 9 * sizeof(double)), 0);
}
