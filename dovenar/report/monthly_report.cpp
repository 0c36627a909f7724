#include "dovenar/report/monthly_report.h"

#include "common/calendar_names.h"
#include "common/safe_file.h"
#include "common/time_zone.h"
#include "common/zone_rule.h"
#include "dovenar/report/report_parameters.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"
#include "engine/prayer_times.h"

#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>

// Line ends of the file on every platform.
static const char kLineEnd[] = "\r\n";

static void Append(ReportText* text, const char* format, ...)
{
    if (text->overflowed) return;
    size_t room = kMonthlyReportCapacity - text->length;
    va_list arguments;
    va_start(arguments, format);
    int written = std::vsnprintf(text->bytes + text->length, room, format, arguments);
    va_end(arguments);
    if (written < 0 || (size_t)written >= room) {
        text->bytes[text->length] = '\0';
        text->overflowed = true;
        return;
    }
    text->length += (size_t)written;
}

// The clock's hours must fit an int after the cut toward zero.
static const double kHoursAboveRange = 2147483648.0;    // 2^31
static const double kHoursBelowRange = -2147483649.0;   // -2^31 - 1
static const double kMinutesPerHour = 60.0;
static const char kFieldGap[] = "     ";

void WriteReportTime(ReportText* text, double t)
{
    if (!(t > kHoursBelowRange && t < kHoursAboveRange)) {   // NaN fails both tests
        Append(text, "--:--%s", kFieldGap);
        return;
    }
    int hours = (int)t;
    int minutes = (int)((t - hours) * kMinutesPerHour);
    if (minutes < 0) minutes = -minutes;
    if (hours == 0 && t < 0.0) {
        // Just before midnight: the cut leaves no minus sign on the hours, so write it.
        Append(text, "-0:%02d%s", minutes, kFieldGap);
        return;
    }
    Append(text, "%02d:%02d%s", hours, minutes, kFieldGap);
}

static const char kRule[] = "-------------------------------------------------------------------------";
static const char kPrayerNames[] =
    "              Fajr     SHorwwQ    DHuhr     `ASr      MaGHrib  `ISHaa'";
static const char kColumnTitles[] =
    "Date Day      Dawn     Sunrise    Noon    Afternoon   Sunset   Evening";
static const int kFirstMonth = 1;
static const int kLastMonth = 12;
static const int kDaysPerWeek = 7;

// Weekday of a date: the Hijri calendar's, or, for a date outside its table, the one
// its day number gives (kept in 0..6 for day numbers before the Julian epoch too).
static int WeekdayOfDate(int year, int month, int day)
{
    int hijriYear, hijriMonth, hijriDay, weekday;
    if (GregorianToHijri(year, month, day, &hijriYear, &hijriMonth, &hijriDay, &weekday) == 0 &&
        weekday >= 0 && weekday < kDaysPerWeek)
        return weekday;
    // In doubles: the day number of a year far out does not fit an int.
    double dayNumber = GregorianToJulianDay(year, month, day + 0.5);
    double fromSunday = std::fmod(dayNumber + 1.0, (double)kDaysPerWeek);
    return (int)(fromSunday < 0.0 ? fromSunday + kDaysPerWeek : fromSunday);
}

// The clock the report is on: a zone of the tz database, else a fixed offset in hours.
struct ReportClock {
    int zone;
    double fixedHours;
};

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
    std::int64_t moment = DaysFromCivil(year, month, day) * 86400 +
                          static_cast<std::int64_t>(std::floor((t - dayOffsetHours) * kSecondsPerHour + 0.5));
    double inForce = ZoneOffsetAtInstant(zone, moment).offsetMinutes / kMinutesPerHour;
    return inForce == dayOffsetHours ? t : t + (inForce - dayOffsetHours);
}

static double DayOffsetHours(const ReportClock& clock, int year, int month, int day)
{
    return clock.zone < 0 ? clock.fixedHours : ZoneDayOffsetHours(clock.zone, year, month, day);
}

static double OnTheClockInForce(const ReportClock& clock, int year, int month, int day, double dayOffsetHours,
                                double t)
{
    return clock.zone < 0 ? t : OnZoneClockInForce(clock.zone, year, month, day, dayOffsetHours, t);
}

static bool FormatReportOnClock(ReportText* text, const ReportClock& clock, double longitude, double latitude,
                                int year, int month, const ConventionChoice* convention)
{
    text->length = 0;
    text->overflowed = false;
    text->bytes[0] = '\0';
    if (month < kFirstMonth || month > kLastMonth) return false;

    int days = GregorianMonthLength(year, month);
    Append(text, "               Praying times for a month: %s  %d%s", GregorianMonthNames[month], year, kLineEnd);
    Append(text, "%s%s", kRule, kLineEnd);
    Append(text, "%s%s", kPrayerNames, kLineEnd);
    Append(text, "%s%s", kColumnTitles, kLineEnd);
    Append(text, "%s%s", kRule, kLineEnd);

    // One parameter record and one times record for the whole month; only the offset
    // of the day changes, with a zone.
    PrayerParameters parameters;
    FillReportPrayerParameters(latitude, longitude, clock.fixedHours, &parameters);
    PrayerTimesOfDay times;
    std::memset(&times, 0, sizeof times);

    int runningYear = year, runningMonth = month, runningDay = 0;
    for (int i = 1; i <= days; ++i) {
        ++runningDay;
        NormalizeGregorianDate(&runningYear, &runningMonth, &runningDay);
        int weekday = WeekdayOfDate(runningYear, runningMonth, runningDay);
        double dayOffset = DayOffsetHours(clock, runningYear, runningMonth, runningDay);
        parameters.timeZone = dayOffset;
        if (convention == nullptr) {
            ComputePrayerTimes(runningYear, runningMonth, runningDay, &parameters, &times);
        } else {
            ComputeConventionTimes(runningYear, runningMonth, runningDay, latitude, longitude, dayOffset, convention,
                                   &times);
        }
        Append(text, "%2d   %3s      ", runningDay, WeekdayAbbreviations[weekday]);
        const double shown[] = {times.fajr, times.shorooq, times.dhuhr, times.asr, times.maghrib, times.isha};
        for (double t : shown)
            WriteReportTime(text, OnTheClockInForce(clock, runningYear, runningMonth, runningDay, dayOffset, t));
        Append(text, "%s", kLineEnd);
    }
    return !text->overflowed;
}

bool FormatMonthlyReport(ReportText* text, double timeZone, double longitude, double latitude,
                         int year, int month, const ConventionChoice* convention)
{
    ReportClock clock = {-1, timeZone};
    return FormatReportOnClock(text, clock, longitude, latitude, year, month, convention);
}

bool FormatMonthlyReportInZone(ReportText* text, int zone, std::int32_t offsetMinutes, double longitude,
                               double latitude, int year, int month, const ConventionChoice* convention)
{
    ReportClock clock = {zone >= 0 && zone < ZoneCount() ? zone : -1, offsetMinutes / kMinutesPerHour};
    return FormatReportOnClock(text, clock, longitude, latitude, year, month, convention);
}

bool WriteMonthlyReport(const char* path, double timeZone, double longitude, double latitude,
                        int year, int month, const ConventionChoice* convention)
{
    ReportText text;
    if (!FormatMonthlyReport(&text, timeZone, longitude, latitude, year, month, convention)) return false;
    return WriteFileReplacing(path, text.bytes, text.length);
}

bool WriteMonthlyReportForPlace(const char* path, const Location& location, int zone, std::int32_t offsetMinutes,
                                int year, int month, const ConventionChoice* convention)
{
    ReportText text;
    if (!FormatMonthlyReportInZone(&text, zone, offsetMinutes, location.longitude, location.latitude, year, month,
                                   convention))
        return false;
    return WriteFileReplacing(path, text.bytes, text.length);
}
