#include "dovenar/report/monthly_report.h"

#include "common/calendar_names.h"
#include "common/safe_file.h"
#include "common/time_zone.h"
#include "engine/gregorian_calendar.h"

#include <cstdarg>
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

static bool FormatReportOnClock(ReportText* text, const TimesClock& clock, double longitude, double latitude,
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
    for (int d = 1; d <= days; ++d) {
        static const int kNoHijriAdjustment = 0;   // the report shows no Hijri date
        DayTimes day;
        ComputeDayTimes(latitude, longitude, clock, convention, year, month, d, kNoHijriAdjustment, &day);
        Append(text, "%2d   %3s      ", d, WeekdayAbbreviations[day.weekday]);
        for (double t : day.times) WriteReportTime(text, t);
        Append(text, "%s", kLineEnd);
    }
    return !text->overflowed;
}

bool FormatMonthlyReport(ReportText* text, double timeZone, double longitude, double latitude,
                         int year, int month, const ConventionChoice* convention)
{
    return FormatReportOnClock(text, FixedOffsetClock(timeZone), longitude, latitude, year, month, convention);
}

bool FormatMonthlyReportInZone(ReportText* text, int zone, std::int32_t offsetMinutes, double longitude,
                               double latitude, int year, int month, const ConventionChoice* convention)
{
    TimesClock clock = {zone >= 0 && zone < ZoneCount() ? zone : -1, offsetMinutes};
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
