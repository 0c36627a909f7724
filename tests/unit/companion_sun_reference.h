// The companion's dawn, sunrise, sunset and night compared with the sun of
// reference_sun.h for one place and one run of days: same definitions (the sun's centre
// 18 degrees below the horizon for dawn and night, 0.83 for sunrise and sunset), same
// longitude, zone and daylight-saving days.
//
// A day's morning times are the sun's last rise through the altitude before that day's
// transit, its evening times the first fall after it; noon of day n is taken at 12h
// local mean time, as the companion takes it. Times are compared around the clock, so
// a night at 0:20 of the next day is the companion's 0.33.
//
// Near the edge of the season of dawn and night the companion's once-a-day estimate is
// inherently some minutes off: a twilight time is not compared on a night whose sun goes
// less than kEdgeMargin beyond 18 degrees, and the companion may or may not find one
// there. Where the sun goes further, it must find one; where it stays above 18 degrees
// by more than the margin, it must not. The same holds for sunrise and sunset at the
// edge of the midnight sun (beyond 65 degrees), with 0.83 degrees for 18.
#pragma once

#include "tests/unit/reference_sun.h"
#include "varkel/companion_engine.h"
#include "varkel/degrees_minutes.h"

#include <cmath>
#include <cstdio>
#include <string>

const double kAllowedMinutes = 2.0;
const double kEdgeMargin = 0.75;   // degrees
const double kTwilightDepression = 18.0;
const double kRiseSetDepression = 0.83;

// Reference times of one year at one place: clock hours without the daylight-saving
// hour, or NaN where the sun does not cross; and the lowest altitude of each night.
struct ReferenceDay {
    double dawn, sunrise, sunset, night;
    double lowestBeforeNoon, lowestAfterNoon;   // degrees
};
struct ReferenceDays {
    ReferenceDay days[kCompanionTableDays];
};

inline ReferenceDays ComputeReferenceDays(double latitude, double eastLongitude, double timeZone, int year)
{
    ReferenceDays result;
    double january1 = reference_sun::JulianDateAt0h(year, 1, 1);
    for (int i = 0; i < kCompanionTableDays; ++i) {
        double midnight = january1 + i;   // 0h UT of day i + 1
        double meanNoon = midnight + (12.0 - eastLongitude / 15.0) / 24.0;
        double transit = reference_sun::Transit(meanNoon, eastLongitude);
        auto clock = [&](const reference_sun::Crossing& c) {
            return c.found ? (c.jd - midnight) * 24.0 + timeZone : NAN;
        };
        const double targets[2] = {-kTwilightDepression, -kRiseSetDepression};
        reference_sun::HalfDay morning = reference_sun::FindCrossings(transit, targets, false, latitude, eastLongitude);
        reference_sun::HalfDay evening = reference_sun::FindCrossings(transit, targets, true, latitude, eastLongitude);
        ReferenceDay& day = result.days[i];
        day.dawn = clock(morning.crossings[0]);
        day.sunrise = clock(morning.crossings[1]);
        day.sunset = clock(evening.crossings[1]);
        day.night = clock(evening.crossings[0]);
        day.lowestBeforeNoon = morning.lowest;
        day.lowestAfterNoon = evening.lowest;
    }
    return result;
}

// What a run showed: the largest difference met (minutes) and where; times the
// companion should have found and did not, and found where none exists.
struct Comparison {
    double largestMinutes = 0.0;
    std::string worst;
    int compared = 0;
    int missing = 0, spurious = 0;
    std::string firstMissing, firstSpurious;
};

// The companion's daylight-saving days: the first Sunday of April to the Saturday
// before the last Sunday of October, whole days.
inline bool DaylightHourApplies(int year, int dayIndex)
{
    auto weekday = [](double jd) { return (int)std::fmod(std::floor(jd + 1.5), 7.0); };   // 0 = Sunday
    double april1 = reference_sun::JulianDateAt0h(year, 4, 1);
    double october31 = reference_sun::JulianDateAt0h(year, 10, 31);
    double firstSunday = april1 + (7 - weekday(april1)) % 7;
    double lastSunday = october31 - weekday(october31);
    double jd = reference_sun::JulianDateAt0h(year, 1, 1) + dayIndex;
    return jd >= firstSunday && jd < lastSunday;
}

// Minutes from b to a around the clock, in -720..720.
inline double ClockMinutesApart(double a, double b)
{
    double minutes = std::fmod((a - b) * 60.0, 1440.0);
    if (minutes > 720.0) minutes -= 1440.0;
    if (minutes < -720.0) minutes += 1440.0;
    return minutes;
}

// Runs the companion engine from day `first` to the end of `year` (daylight-saving
// rule on, high-latitude rule off) and compares its times with the reference.
inline Comparison CompareRun(const ReferenceDays& reference, double latitude, double eastLongitude,
                             double timeZone, int year, int first)
{
    CompanionEngineSettings settings = CompanionFixedSettings();
    settings.latitude = DegreesToRadians(latitude);
    settings.westLongitude = DegreesToRadians(-eastLongitude);
    settings.timeZone = timeZone;
    settings.daylightSavingSwitch = 1;
    settings.highLatitudeSwitch = 0;   // the sun's own times: where the angle is not reached, none
    static CompanionDayTable table;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int end = leap ? 366 : 365;
    ComputeCompanionTimes(settings, year, first, end, &table);

    Comparison result;
    for (int i = first; i < end; ++i) {
        const ReferenceDay& day = reference.days[i];
        double hour = DaylightHourApplies(year, i) ? 1.0 : 0.0;
        struct Event {
            const char* name;
            int slot;
            double expected;
            double depression;   // the altitude looked for, below the horizon
            double lowest;       // the lowest altitude of that night
        } events[] = {
            {"dawn", kCompanionDawn, day.dawn, kTwilightDepression, day.lowestBeforeNoon},
            {"sunrise", kCompanionSunrise, day.sunrise, kRiseSetDepression, day.lowestBeforeNoon},
            {"sunset", kCompanionSunset, day.sunset, kRiseSetDepression, day.lowestAfterNoon},
            {"night", kCompanionNight, day.night, kTwilightDepression, day.lowestAfterNoon},
        };
        for (const Event& e : events) {
            double beyond = -e.lowest - e.depression;   // how far the sun goes past it
            bool mayVary = std::fabs(beyond) < kEdgeMargin;
            bool mustBeMissing = beyond <= -kEdgeMargin;
            double value = table.entries[i][e.slot];
            bool given = value < 360.0;
            char where[160];
            std::snprintf(where, sizeof where, "day %d %s: companion %.4f, reference %.4f", i, e.name, value,
                          e.expected + hour);
            if (mayVary) continue;
            if (mustBeMissing) {
                if (given && result.spurious++ == 0) result.firstSpurious = where;
                continue;
            }
            if (!given || std::isnan(e.expected)) {
                if (result.missing++ == 0) result.firstMissing = where;
                continue;
            }
            ++result.compared;
            double apart = std::fabs(ClockMinutesApart(value, e.expected + hour));
            if (apart > result.largestMinutes) {
                result.largestMinutes = apart;
                result.worst = where;
            }
        }
    }
    return result;
}
