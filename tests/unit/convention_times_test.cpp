// links: engine dovenar_report
// The calculation conventions: the classic one is today's engine bit for bit; the others
// agree with an independent computation of their definitions (reference_prayer_times.h)
// and, at sunrise and sunset, with a modern ephemeris (PyEphem's VSOP87, the table of
// scripts/make-sun-ephemeris).
#include "convention_places.h"
#include "reference_prayer_times.h"

#include "dovenar/report/monthly_report.h"
#include "dovenar/report/report_parameters.h"
#include "engine/convention_times.h"
#include "engine/gregorian_calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const char* const kTimeNames[6] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};

const double* Slots(const PrayerTimesOfDay& t)
{
    return &t.fajr;
}

ConventionChoice Choice(const char* method, const char* asr = "standard", const char* rule = nullptr)
{
    ConventionChoice c;
    SetDefaultConventionChoice(&c);
    c.convention = FindConvention(method);
    c.asrSchool = FindAsrSchool(asr);
    if (rule != nullptr) c.highLatitudeRule = FindHighLatitudeRule(rule);
    return c;
}

}  // namespace

// The classic convention and its defaults give exactly the monthly report's doubles, and
// the report's bytes do not change when the convention is passed down.
TEST(ClassicConvention, IsTodaysEngineBitForBit)
{
    ConventionChoice classic;
    SetDefaultConventionChoice(&classic);
    struct Place { double latitude, longitude, zone; } places[] = {
        {45.49, 15.59, 1}, {30.0, 31.25, 2}, {60.0, 10.0, 1}, {70.0, 20.0, 1}, {65.5, 20.0, 1},
        {-70.0, 20.0, 1}, {47.8, 8.5, 1}, {-33.87, 151.21, 10}, {-0.0, -78.5, -5}, {21.42, 39.83, 3},
    };
    for (const Place& place : places) {
        PrayerParameters p;
        FillReportPrayerParameters(place.latitude, place.longitude, place.zone, &p);
        for (int dayOfYear = 1; dayOfYear <= 366; dayOfYear += 3) {
            int y = 2013, m = 1, d = dayOfYear;
            NormalizeGregorianDate(&y, &m, &d);
            PrayerTimesOfDay expected = {}, got = {};
            int expectedResult = ComputePrayerTimes(y, m, d, &p, &expected);
            int result = ComputeConventionTimes(y, m, d, place.latitude, place.longitude, place.zone, &classic, &got);
            ASSERT_EQ(result, expectedResult);
            ASSERT_EQ(std::memcmp(&expected.fajr, &got.fajr, 9 * sizeof(double)), 0)
                << place.latitude << " " << y << "-" << m << "-" << d;
        }
    }
    ReportText plain, passed;
    ASSERT_TRUE(FormatMonthlyReport(&plain, 1, 15.59, 45.49, 2013, 6));
    ASSERT_TRUE(FormatMonthlyReport(&passed, 1, 15.59, 45.49, 2013, 6, &classic));
    EXPECT_EQ(std::string(plain.bytes, plain.length), std::string(passed.bytes, passed.length));
}

// The table's names, angles and defaults as the conventions define them.
TEST(Conventions, TableAndDefaults)
{
    struct Row { const char* name; double fajr, isha, minutes, maghrib; } rows[] = {
        {"classic", 19, 0, 90, 0}, {"mwl", 18, 17, 0, 0}, {"isna", 15, 15, 0, 0}, {"egypt", 19.5, 17.5, 0, 0},
        {"makkah", 18.5, 0, 90, 0}, {"karachi", 18, 18, 0, 0}, {"tehran", 17.7, 14, 0, 4.5},
        {"jafari", 16, 14, 0, 4}, {"dubai", 18.2, 18.2, 0, 0}, {"kuwait", 18, 17.5, 0, 0},
        {"qatar", 18, 0, 90, 0}, {"singapore", 20, 18, 0, 0}, {"turkey", 18, 17, 0, 0},
        {"france", 12, 12, 0, 0}, {"russia", 16, 15, 0, 0}, {"moonsighting", 18, 18, 0, 0},
        {"morocco", 19, 17, 0, 0}, {"gulf", 19.5, 0, 90, 0}, {"jakim", 20, 18, 0, 0}, {"kemenag", 20, 18, 0, 0},
        {"tunisia", 18, 18, 0, 0}, {"algeria", 18, 17, 0, 0}, {"jordan", 18, 18, 0, 0}, {"portugal", 18, 0, 77, 0},
    };
    ASSERT_EQ(kConventionCount, (int)(sizeof rows / sizeof rows[0]));
    for (const Row& row : rows) {
        const CalculationConvention* c = FindConvention(row.name);
        ASSERT_NE(c, nullptr) << row.name;
        EXPECT_EQ(c->fajrDegrees, row.fajr) << row.name;
        EXPECT_EQ(c->ishaDegrees, row.isha) << row.name;
        EXPECT_EQ(c->ishaMinutes, row.minutes) << row.name;
        EXPECT_EQ(c->maghribDegrees, row.maghrib) << row.name;
        EXPECT_EQ(c->elevationMetres, std::strcmp(row.name, "classic") == 0 ? 300.0 : 0.0) << row.name;
    }
    EXPECT_EQ(FindConvention("MWL"), nullptr);
    EXPECT_EQ(FindConvention(""), nullptr);
    ConventionChoice c = Choice("mwl");
    EXPECT_EQ(EffectiveHighLatitudeRule(&c, 47.99), kHighLatitudeMiddle);
    EXPECT_EQ(EffectiveHighLatitudeRule(&c, -48.0), kHighLatitudeSeventh);
    c = Choice("classic");
    EXPECT_EQ(EffectiveHighLatitudeRule(&c, 60.0), kHighLatitudeReference);
    EXPECT_TRUE(UsesClassicEngine(&c, 60.0));
    c = Choice("classic", "standard", "seventh");
    EXPECT_FALSE(UsesClassicEngine(&c, 60.0));
}

// Umm al-Qura's night is 120 minutes after Maghrib in Ramadan 1447 (18 February to
// 19 March 2026 in the Hijri table), 90 minutes on the days around it.
TEST(Conventions, MakkahRamadanNight)
{
    ConventionChoice c = Choice("makkah");
    struct Case { int month, day; double minutes; } cases[] = {
        {2, 17, 90}, {2, 18, 120}, {3, 1, 120}, {3, 19, 120}, {3, 20, 90},
    };
    for (const Case& k : cases) {
        PrayerTimesOfDay t = {};
        ComputeConventionTimes(2026, k.month, k.day, 21.42, 39.83, 3, &c, &t);
        EXPECT_NEAR((t.isha - t.maghrib) * 60.0, k.minutes, 1e-9) << k.month << "-" << k.day;
    }
}

// Adjustments move only their own time, by whole minutes; the height widens the day.
TEST(Conventions, AdjustmentsAndElevation)
{
    ConventionChoice plain = Choice("isna");
    ConventionChoice adjusted = plain;
    double minutes[6] = {2, -1, 3, 0, 5, -120};
    for (int i = 0; i < 6; ++i) adjusted.adjustMinutes[i] = minutes[i];
    PrayerTimesOfDay a = {}, b = {};
    ComputeConventionTimes(2026, 4, 9, 40.71, -74.0, -4, &plain, &a);
    ComputeConventionTimes(2026, 4, 9, 40.71, -74.0, -4, &adjusted, &b);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR((Slots(b)[i] - Slots(a)[i]) * 60.0, minutes[i], 1e-9) << kTimeNames[i];

    ConventionChoice high = plain;
    high.hasElevation = true;
    high.elevationMetres = 1000.0;
    PrayerTimesOfDay h = {};
    ComputeConventionRawTimes(2026, 4, 9, 40.71, -74.0, -4, &high, &h);
    ComputeConventionRawTimes(2026, 4, 9, 40.71, -74.0, -4, &plain, &a);
    // The horizon's dip from 1,000 m is arccos(R / (R + 1000 m)) = 1.015 degrees; at 40.7
    // degrees north with the declination 7.5 degrees and an hour angle of 96 degrees the
    // sun sinks 15 cos(lat) cos(dec) sin(H) = 11.2 degrees an hour: 5.45 minutes.
    EXPECT_NEAR((a.shorooq - h.shorooq) * 60.0, 5.45, 0.15);
    EXPECT_NEAR((h.maghrib - a.maghrib) * 60.0, 5.45, 0.15);
    EXPECT_EQ(h.fajr, a.fajr);
    EXPECT_EQ(h.dhuhr, a.dhuhr);
}

// (convention, place, date) cases with their times from the independent computation,
// to the second; the engine's times before minutes and rounding must lie within 60 s of each. Made by running
// reference::Compute on these cases (the sweep below checks every day of the year the
// same way; this table pins the figures so that a change to either side shows).
TEST(Conventions, TableOfCases)
{
    struct Case {
        const char* method; const char* asr; const char* rule;
        double latitude, longitude, zone; int year, month, day;
        const char* times[6];
    } cases[] = {
#include "data/convention_cases.inc"
    };
    for (const Case& k : cases) {
        ConventionChoice c = Choice(k.method, k.asr, k.rule);
        PrayerTimesOfDay t = {};
        ComputeConventionRawTimes(k.year, k.month, k.day, k.latitude, k.longitude, k.zone, &c, &t);
        for (int i = 0; i < 6; ++i) {
            int h = 0, m = 0, s = 0, dayShift = 0;
            char sign = '+';
            std::sscanf(k.times[i], "%c%d %d:%d:%d", &sign, &dayShift, &h, &m, &s);
            double expected = (sign == '-' ? -dayShift : dayShift) * 24.0 + h + m / 60.0 + s / 3600.0;
            EXPECT_NEAR(Slots(t)[i] * 3600.0, expected * 3600.0, 60.0)
                << k.method << " " << k.latitude << " " << k.month << "-" << k.day << " " << kTimeNames[i];
        }
    }
}

// Sunrise and sunset at elevation 0 within 30 s of the ephemeris on every day of 2026
// at the 40 places; the independent computation too (so that it may stand for the
// truth in the other tests).
TEST(Conventions, SunriseAndSunsetAgreeWithTheEphemeris)
{
    std::vector<EphemerisDay> days = ReadEphemerisTable();
    ASSERT_EQ(days.size(), 40u * 365u);
    ConventionChoice c = Choice("mwl");
    double worstEngine = 0, worstReference = 0;
    for (const EphemerisDay& e : days) {
        PrayerTimesOfDay t = {};
        ComputeConventionRawTimes(e.year, e.month, e.day, e.latitude, e.longitude, e.zone, &c, &t);
        reference::Day day(e.year, e.month, e.day, e.latitude, e.longitude, e.zone);
        double rise = day.AtAltitude(-50.0 / 60.0, -1), set = day.AtAltitude(-50.0 / 60.0, +1);
        double pairs[2][3] = {{e.sunrise, t.shorooq, rise}, {e.sunset, t.maghrib, set}};
        for (auto& p : pairs) {
            ASSERT_TRUE(p[0] == p[0]) << e.place;
            double engine = std::fabs(p[1] - p[0]) * 3600.0, independent = std::fabs(p[2] - p[0]) * 3600.0;
            EXPECT_LE(engine, 30.0) << e.place << " " << e.month << "-" << e.day;
            EXPECT_LE(independent, 30.0) << e.place << " " << e.month << "-" << e.day;
            worstEngine = std::max(worstEngine, engine);
            worstReference = std::max(worstReference, independent);
        }
    }
    std::printf("worst sunrise/sunset difference to the ephemeris: engine %.1f s, independent %.1f s\n",
                worstEngine, worstReference);
}

// Far places and dates: every convention and rule gives each time as a number near its
// day or as NaN, never anything else, and returns (the searches are bounded).
TEST(Conventions, ExtremePlacesAndDates)
{
    const double latitudes[] = {90.0, -90.0, 89.99, 78.22, 66.56, -66.56, 0.0, -0.0};
    const double longitudes[] = {180.0, -180.0, 0.0};
    struct Date { int year, month, day; } dates[] = {{1, 1, 1}, {2026, 6, 21}, {2026, 12, 21}, {9999, 12, 31}};
    for (int k = 0; k < kConventionCount; ++k) {
        for (int rule = -1; rule < kHighLatitudeRuleCount; ++rule) {
            ConventionChoice c;
            SetDefaultConventionChoice(&c);
            c.convention = &kConventions[k];
            c.highLatitudeRule = rule;
            for (double latitude : latitudes)
                for (double longitude : longitudes)
                    for (const Date& d : dates) {
                        PrayerTimesOfDay t = {};
                        ComputeConventionTimes(d.year, d.month, d.day, latitude, longitude, -14.0, &c, &t);
                        for (int i = 0; i < 9; ++i) {
                            double v = Slots(t)[i];
                            EXPECT_TRUE(v != v || (v > -72.0 && v < 96.0))
                                << kConventions[k].name << " rule " << rule << " " << latitude << " " << d.year
                                << " slot " << i << " " << v;
                        }
                    }
        }
    }
}

// Where the zone lies a day away from the longitude's mean time (Kiritimati at +14 and
// 157 W, Samoa at +13 and 171 W, a -12 zone at 180 degrees) the times are those of the
// date's own solar day, as the independent computation finds them.
TEST(Conventions, FarZonesKeepTheDate)
{
    struct Place { double latitude, longitude, zone; } places[] = {
        {1.87, -157.4, 14}, {-13.83, -171.76, 13}, {0.0, 180.0, -12}, {51.0, 179.0, 12},
    };
    ConventionChoice c = Choice("isna");
    for (const Place& place : places) {
        for (int dayOfYear = 1; dayOfYear <= 365; dayOfYear += 4) {
            int y = 2026, m = 1, d = dayOfYear;
            NormalizeGregorianDate(&y, &m, &d);
            while (d > GregorianMonthLength(y, m)) {
                d -= GregorianMonthLength(y, m);
                ++m;
            }
            PrayerTimesOfDay t = {};
            ComputeConventionRawTimes(y, m, d, place.latitude, place.longitude, place.zone, &c, &t);
            EXPECT_TRUE(t.dhuhr > 0.0 && t.dhuhr < 24.0) << place.longitude << " " << m << "-" << d;
            reference::Day day(y, m, d, place.latitude, place.longitude, place.zone);
            reference::Convention isna = {15, 15, 0, 0, 1, place.latitude < 48 ? 1 : 2, 0, 0};
            reference::Times r = reference::Compute(y, day, isna);
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(Slots(t)[i] * 3600.0, r.t[i] * 3600.0, 60.0) << place.longitude << " " << kTimeNames[i];
        }
    }
}
