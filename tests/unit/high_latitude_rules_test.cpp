// links: engine
// The rules that take dawn and night from elsewhere where the sun does not reach the
// angle: nearest-latitude (the same date at 48.5 degrees, or the user's latitude, on the
// same meridian) and nearest-day (the nearest date on which the angle is reached), each
// checked against the independent computation (reference_prayer_times.h).
#include "reference_prayer_times.h"

#include "engine/convention_times.h"
#include "engine/gregorian_calendar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ConventionChoice Choice(const char* method, const char* rule)
{
    ConventionChoice c;
    SetDefaultConventionChoice(&c);
    c.convention = FindConvention(method);
    c.highLatitudeRule = FindHighLatitudeRule(rule);
    c.rounding = kRoundingNearest;
    return c;
}

// The engine's minute against the independent time rounded to the nearest minute, unless
// that lies within 3 s of a half minute.
void ExpectMinute(double engine, double independent, const char* what)
{
    ASSERT_TRUE(independent == independent) << what;
    double seconds = independent * 3600.0;
    double fromHalf = std::fabs(std::fmod(seconds, 60.0) - 30.0);
    if (fromHalf < 3.0) return;
    EXPECT_EQ((long)std::floor(engine * 60.0), std::lround(independent * 60.0)) << what;
}

// The date `shift` days from 2026-06-21.
void ShiftedDate(int shift, int* y, int* m, int* d)
{
    double hour = JulianDayToGregorian(GregorianToJulianDay(2026, 6, 21.0) + shift, y, m, d);
    (void)hour;
}

}  // namespace

// Oslo and Tromso on the longest day, MWL's 18 and 17 degrees: neither is reached there;
// at 48.5 degrees on the same meridian both are (the sun sinks 18.06 degrees at most).
TEST(HighLatitudeRules, NearestLatitude)
{
    struct Place { double latitude, longitude, zone; } places[] = {{59.91, 10.75, 2}, {69.65, 18.96, 2},
                                                                   {-60.5, -45.0, -3}};
    for (const Place& place : places) {
        int month = place.latitude > 0 ? 6 : 12;
        ConventionChoice c = Choice("mwl", "nearest-latitude");
        PrayerTimesOfDay t = {};
        ComputeConventionTimes(2026, month, 21, place.latitude, place.longitude, place.zone, &c, &t);
        double there = place.latitude > 0 ? 48.5 : -48.5;
        reference::Day day(2026, month, 21, there, place.longitude, place.zone);
        ExpectMinute(t.fajr, day.AtAltitude(-18.0, -1), "fajr");
        ExpectMinute(t.isha, day.AtAltitude(-17.0, +1), "isha");
    }
    // The user's own latitude: 45 degrees.
    ConventionChoice c = Choice("mwl", "nearest-latitude");
    c.nearestLatitudeDegrees = 45.0;
    PrayerTimesOfDay t = {};
    ComputeConventionTimes(2026, 6, 21, 59.91, 10.75, 2, &c, &t);
    reference::Day day(2026, 6, 21, 45.0, 10.75, 2);
    ExpectMinute(t.fajr, day.AtAltitude(-18.0, -1), "fajr at 45");
    ExpectMinute(t.isha, day.AtAltitude(-17.0, +1), "isha at 45");
    // Not reached at that latitude either (50 degrees, 16.6 at most): the middle of the night.
    c.nearestLatitudeDegrees = 50.0;
    ComputeConventionTimes(2026, 6, 21, 59.91, 10.75, 2, &c, &t);
    reference::Day oslo(2026, 6, 21, 59.91, 10.75, 2);
    double rise = oslo.AtAltitude(-50.0 / 60.0, -1), set = oslo.AtAltitude(-50.0 / 60.0, +1);
    double middle = set + (24.0 - set + rise) / 2.0;
    ExpectMinute(t.fajr, rise - (24.0 - set + rise) / 2.0, "fajr at midnight");
    ExpectMinute(t.isha, middle, "isha at midnight");
}

// Oslo in summer: the dawn of the nearest date, before or after, on which the sun sinks
// 18 degrees (17 for the night), found here day by day with the independent computation.
TEST(HighLatitudeRules, NearestDay)
{
    const double latitude = 59.91, longitude = 10.75, zone = 2;
    ConventionChoice c = Choice("mwl", "nearest-day");
    for (int shift : {-150, -40, 0, 25}) {   // 22 January: reached there, the day itself
        int y, m, d;
        ShiftedDate(shift, &y, &m, &d);
        PrayerTimesOfDay t = {};
        ComputeConventionTimes(y, m, d, latitude, longitude, zone, &c, &t);
        double expected[2] = {NAN, NAN};
        const double angles[2] = {-18.0, -17.0};
        const int sides[2] = {-1, +1};
        for (int k = 0; k < 2; ++k) {
            for (int step = 0; step <= 183 && expected[k] != expected[k]; ++step) {
                for (int side : {-1, +1}) {
                    int yy, mm, dd;
                    ShiftedDate(shift + side * step, &yy, &mm, &dd);
                    reference::Day day(yy, mm, dd, latitude, longitude, zone);
                    double time = day.AtAltitude(angles[k], sides[k]);
                    if (time == time) {
                        expected[k] = time;
                        break;
                    }
                }
            }
        }
        ExpectMinute(t.fajr, expected[0], "fajr");
        ExpectMinute(t.isha, expected[1], "isha");
    }
}
