#include "dovenar/report/further_day_times.h"

#include "common/time_zone.h"
#include "common/zone_rule.h"

#include <cmath>
#include <limits>

const char* const kFurtherTimeKeys[kFurtherSingleTimes] = {"imsak", "midnight", "lastThird", "ishraq"};
const char* const kFurtherTimeTitles[kFurtherSingleTimes] = {"Imsak", "Midnight", "Last third", "Ishraq"};
const char* const kFurtherWindowKeys[kFurtherWindows] = {"forbiddenSunrise", "forbiddenZawal", "forbiddenSunset"};
const char* const kFurtherSlotKeys[kFurtherTimeCount] = {
    "imsak",         "midnight",          "lastThird",          "ishraq",
    "forbiddenSunriseStart", "forbiddenSunriseEnd", "forbiddenZawalStart", "forbiddenZawalEnd",
    "forbiddenSunsetStart",  "forbiddenSunsetEnd",
};

static const double kMinutesPerHour = 60.0;
static const double kHoursPerDay = 24.0;
static const std::int64_t kSecondsPerDay = 86400;
static const double kSecondsPerHour = 3600.0;
static const double kSunsetAltitudeDegrees = -0.8333;   // the sun's upper rim on the horizon, with refraction
static const double kFarthestHours = 1000.0;
static const double kNotATime = std::numeric_limits<double>::quiet_NaN();

// A time of `day` moved from its own clock onto the clock of `noonOffsetMinutes`, plus
// `dayShift` days.
static double OnNoonClock(const DayTimes& day, int slot, std::int32_t noonOffsetMinutes, double dayShift)
{
    return dayShift * kHoursPerDay + day.times[slot] - (day.offsetMinutes[slot] - noonOffsetMinutes) / kMinutesPerHour;
}

void ComputeFurtherDayTimes(double latitude, double longitude, const TimesClock& clock,
                            const FurtherTimesRules* rules, const DayTimes& today, const DayTimes& tomorrow,
                            FurtherDayTimes* out)
{
    const std::int32_t noon = today.noonOffsetMinutes;
    const double zoneHours = noon / kMinutesPerHour;
    enum { kFajr = 0, kDhuhr = 2 };
    FurtherTimesInput input;
    input.fajr = OnNoonClock(today, kFajr, noon, 0.0);
    input.dhuhr = OnNoonClock(today, kDhuhr, noon, 0.0);
    input.nextFajr = OnNoonClock(tomorrow, kFajr, noon, 1.0);
    // The night and the windows by the sun itself, whatever the convention (none given is
    // classic): a method's sunrise and Maghrib carry its minutes and its rounding, which
    // are no part of the sun's rising and setting.
    input.sunrise = SunAltitudeTime(today.year, today.month, today.day, latitude, longitude, zoneHours,
                                    kSunsetAltitudeDegrees, true);
    input.nextSunrise = kHoursPerDay + SunAltitudeTime(tomorrow.year, tomorrow.month, tomorrow.day, latitude,
                                                       longitude, zoneHours, kSunsetAltitudeDegrees, true);
    input.sunset = SunAltitudeTime(today.year, today.month, today.day, latitude, longitude, zoneHours,
                                   kSunsetAltitudeDegrees, false);
    FurtherTimes further;
    ComputeFurtherTimes(today.year, today.month, today.day, latitude, longitude, zoneHours, &input, rules, &further);
    const double noonClock[kFurtherTimeCount] = {
        further.imsak,
        further.midnight,
        further.lastThird,
        further.ishraq,
        further.sunriseWindow.start,
        further.sunriseWindow.end,
        further.zawalWindow.start,
        further.zawalWindow.end,
        further.sunsetWindow.start,
        further.sunsetWindow.end,
    };
    std::int64_t midnightUtc = DaysFromCivil(today.year, today.month, today.day) * kSecondsPerDay -
                               (std::int64_t)noon * 60;
    for (int i = 0; i < kFurtherTimeCount; ++i) {
        double hours = noonClock[i];
        if (!std::isfinite(hours) || std::fabs(hours) > kFarthestHours) {
            out->times[i] = kNotATime;
            out->offsetMinutes[i] = noon;
            continue;
        }
        // On a zone's clock, a time past a change (the night's, mostly) is on the new clock.
        std::int32_t offset = noon;
        if (clock.zone >= 0 && clock.zone < ZoneCount())
            offset = ZoneOffsetAtInstant(clock.zone, midnightUtc + (std::int64_t)std::floor(hours * kSecondsPerHour))
                         .offsetMinutes;
        out->times[i] = hours + (offset - noon) / kMinutesPerHour;
        out->offsetMinutes[i] = offset;
    }
}

bool FurtherTimeInstant(const DayTimes& today, const FurtherDayTimes& further, int slot, std::int64_t* utcSeconds)
{
    double hours = further.times[slot];
    if (!std::isfinite(hours) || std::fabs(hours) > kFarthestHours) return false;
    *utcSeconds = DaysFromCivil(today.year, today.month, today.day) * kSecondsPerDay +
                  (std::int64_t)std::floor(hours * kSecondsPerHour + 1e-7) - (std::int64_t)further.offsetMinutes[slot] * 60;
    return true;
}
