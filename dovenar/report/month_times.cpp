#include "dovenar/report/month_times.h"

#include "common/messages.h"
#include "common/time_zone.h"
#include "common/zone_rule.h"
#include "dovenar/report/report_parameters.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_adjustment.h"
#include "engine/prayer_times.h"

#include <cmath>
#include <cstdio>
#include <cstring>

const char* const kTimeKeys[kTimesPerDay] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};
const char* const kTimeTitles[kTimesPerDay] = {N_("Fajr"), N_("Sunrise"), N_("Dhuhr"), N_("Asr"), N_("Maghrib"),
                                                N_("Isha")};

static const double kMinutesPerHour = 60.0;
static const int kMinutesPerDay = 24 * 60;
static const std::int64_t kSecondsPerDay = 86400;

TimesClock FixedOffsetClock(double hours)
{
    static const double kLargestOffsetHours = 48.0;
    TimesClock clock = {-1, 0};
    if (hours >= -kLargestOffsetHours && hours <= kLargestOffsetHours)   // NaN fails both
        clock.offsetMinutes = (std::int32_t)std::lround(hours * kMinutesPerHour);
    return clock;
}

double ZoneDayOffsetHours(int zone, int year, int month, int day)
{
    static const double kLocalNoon = 12.0;
    return ZoneOffsetAtLocalTime(zone, year, month, day, kLocalNoon).offsetMinutes / kMinutesPerHour;
}

double OnZoneClockInForce(int zone, int year, int month, int day, double dayOffsetHours, double t)
{
    static const double kLatestClockTime = 48.0;
    static const double kSecondsPerHour = 3600.0;
    if (!(t > -kLatestClockTime && t < kLatestClockTime)) return t;
    std::int64_t moment = DaysFromCivil(year, month, day) * kSecondsPerDay +
                          static_cast<std::int64_t>(std::floor((t - dayOffsetHours) * kSecondsPerHour + 0.5));
    double inForce = ZoneOffsetAtInstant(zone, moment).offsetMinutes / kMinutesPerHour;
    return inForce == dayOffsetHours ? t : t + (inForce - dayOffsetHours);
}

void ComputeDayTimes(double latitude, double longitude, const TimesClock& clock, const ConventionChoice* convention,
                     int year, int month, int day, int hijriAdjustDays, DayTimes* out)
{
    std::memset(out, 0, sizeof *out);
    out->year = year;
    out->month = month;
    out->day = day;
    int tableWeekday;
    GregorianToAdjustedHijri(year, month, day, hijriAdjustDays, &out->hijriYear, &out->hijriMonth,
                             &out->hijriDay, &tableWeekday);
    out->weekday = WeekdayOfDate(year, month, day);
    bool byZone = clock.zone >= 0 && clock.zone < ZoneCount();
    double dayOffset = byZone ? ZoneDayOffsetHours(clock.zone, year, month, day) : clock.offsetMinutes / kMinutesPerHour;
    PrayerTimesOfDay times;
    std::memset(&times, 0, sizeof times);
    if (convention != nullptr) {
        ComputeConventionTimes(year, month, day, latitude, longitude, dayOffset, convention, &times);
    } else {
        PrayerParameters parameters;
        FillReportPrayerParameters(latitude, longitude, dayOffset, &parameters);
        ComputePrayerTimes(year, month, day, &parameters, &times);
    }
    const double slots[kTimesPerDay] = {times.fajr, times.shorooq, times.dhuhr, times.asr, times.maghrib, times.isha};
    std::int32_t noonMinutes = (std::int32_t)std::lround(dayOffset * kMinutesPerHour);
    for (int i = 0; i < kTimesPerDay; ++i) {
        double shown = byZone ? OnZoneClockInForce(clock.zone, year, month, day, dayOffset, slots[i]) : slots[i];
        out->times[i] = shown;
        // A time moved past a change is on the clock after it.
        double moved = std::isfinite(shown) && std::isfinite(slots[i]) ? shown - slots[i] : 0.0;
        out->offsetMinutes[i] = noonMinutes + (std::int32_t)std::lround(moved * kMinutesPerHour);
    }
    double* const further[] = {&out->fajrVariant, &out->ishaVariant, &out->morningAltitudeTime};
    const double furtherSlots[] = {times.fajrVariant, times.ishaVariant, times.morningAltitudeTime};
    for (int i = 0; i < 3; ++i)
        *further[i] = byZone ? OnZoneClockInForce(clock.zone, year, month, day, dayOffset, furtherSlots[i])
                             : furtherSlots[i];
    out->noonOffsetMinutes = noonMinutes;
    if (byZone) {
        // The clocks change on this day when its midnight and the next one are on different offsets.
        int nextYear = year, nextMonth = month, nextDay = day + 1;
        NormalizeGregorianDate(&nextYear, &nextMonth, &nextDay);
        out->clockChanges = ZoneOffsetAtLocalTime(clock.zone, year, month, day, 0.0).offsetMinutes !=
                            ZoneOffsetAtLocalTime(clock.zone, nextYear, nextMonth, nextDay, 0.0).offsetMinutes;
    }
}

bool ComputeMonthTimes(double latitude, double longitude, const TimesClock& clock, const ConventionChoice* convention,
                       int year, int month, int hijriAdjustDays, MonthTimes* out)
{
    std::memset(out, 0, sizeof *out);
    if (month < 1 || month > 12) return false;
    out->year = year;
    out->month = month;
    out->dayCount = GregorianMonthLength(year, month);
    for (int d = 1; d <= out->dayCount; ++d)
        ComputeDayTimes(latitude, longitude, clock, convention, year, month, d, hijriAdjustDays, &out->days[d - 1]);
    return true;
}

void ClassicTimetableLabels(const char* town, double latitude, double longitude, TimetableLabels* labels)
{
    std::memset(labels, 0, sizeof *labels);
    std::snprintf(labels->town, sizeof labels->town, "%s", town);
    labels->latitude = latitude;
    labels->longitude = longitude;
    std::snprintf(labels->method, sizeof labels->method, "classic");
    std::snprintf(labels->methodTitle, sizeof labels->methodTitle,
                  "Classic (dawn at 19\xC2\xB0, night 90 minutes after sunset)");
    std::snprintf(labels->asr, sizeof labels->asr, "standard");
    std::snprintf(labels->highLatitude, sizeof labels->highLatitude, "reference");
}

// The clock's minutes of a time, cut toward zero as the report cuts them.
static bool ClockMinutes(double hours, long* minutes)
{
    if (!std::isfinite(hours) || std::fabs(hours) > 1000.0) return false;
    double whole = std::trunc(hours);
    *minutes = (long)whole * 60 + (long)((hours - whole) * kMinutesPerHour);
    return true;
}

bool FormatClockTime(double hours, char text[6])
{
    long minutes;
    if (!ClockMinutes(hours, &minutes)) return false;
    long inDay = ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    std::snprintf(text, 6, "%02ld:%02ld", inDay / 60, inDay % 60);
    return true;
}

bool TimeInstant(const DayTimes& day, int slot, std::int64_t* utcSeconds)
{
    double hours = day.times[slot];
    if (!std::isfinite(hours) || std::fabs(hours) > 1000.0) return false;
    std::int64_t localSeconds = DaysFromCivil(day.year, day.month, day.day) * kSecondsPerDay +
                                (std::int64_t)std::floor(hours * 3600.0 + 1e-7);
    *utcSeconds = localSeconds - (std::int64_t)day.offsetMinutes[slot] * 60;
    return true;
}

void CivilDateOnClock(std::int64_t utcSeconds, const TimesClock& clock, int* year, int* month, int* day)
{
    std::int32_t offset = clock.zone >= 0 ? ZoneOffsetAtInstant(clock.zone, utcSeconds).offsetMinutes : clock.offsetMinutes;
    CivilDateAt(utcSeconds, offset, year, month, day);
}

std::int64_t InstantOnClock(const TimesClock& clock, int year, int month, int day, double hours)
{
    std::int32_t offset =
        clock.zone >= 0 ? ZoneOffsetAtLocalTime(clock.zone, year, month, day, hours).offsetMinutes : clock.offsetMinutes;
    return DaysFromCivil(year, month, day) * kSecondsPerDay + (std::int64_t)std::llround(hours * 3600.0) -
           (std::int64_t)offset * 60;
}

void CivilDateAt(std::int64_t utcSeconds, std::int32_t offsetMinutes, int* year, int* month, int* day,
                 int* secondOfDay)
{
    std::int64_t local = utcSeconds + (std::int64_t)offsetMinutes * 60;
    std::int64_t days = local / kSecondsPerDay;
    std::int64_t rest = local % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    CivilFromDays(days, year, month, day);
    if (secondOfDay != nullptr) *secondOfDay = (int)rest;
}

void ClockTimetableLabels(const char* town, double latitude, double longitude, const TimesClock& clock,
                          const ConventionChoice* convention, TimetableLabels* labels)
{
    ClassicTimetableLabels(town, latitude, longitude, labels);
    if (convention != nullptr && convention->convention != &kConventions[kClassicConvention]) {
        std::snprintf(labels->method, sizeof labels->method, "%s", convention->convention->name);
        std::snprintf(labels->methodTitle, sizeof labels->methodTitle, "%s", convention->convention->title);
    }
    if (convention != nullptr) {
        if (convention->asrSchool >= 0 && convention->asrSchool < kAsrSchoolCount)
            std::snprintf(labels->asr, sizeof labels->asr, "%s", kAsrSchools[convention->asrSchool].name);
        int rule = EffectiveHighLatitudeRule(convention, latitude);
        if (rule >= 0 && rule < kHighLatitudeRuleCount)
            std::snprintf(labels->highLatitude, sizeof labels->highLatitude, "%s", kHighLatitudeRuleNames[rule]);
    }
    if (clock.zone >= 0 && clock.zone < ZoneCount())
        std::snprintf(labels->zone, sizeof labels->zone, "%s", ZoneName(clock.zone));
}
