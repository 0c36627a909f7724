#include "dovenar/report/monthly_report.h"

#include "common/calendar_names.h"
#include "common/safe_file.h"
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

bool FormatMonthlyReport(ReportText* text, double timeZone, double longitude, double latitude,
                         int year, int month)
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

    // One parameter record and one times record for the whole month.
    PrayerParameters parameters;
    FillReportPrayerParameters(latitude, longitude, timeZone, &parameters);
    PrayerTimesOfDay times;
    std::memset(&times, 0, sizeof times);

    int runningYear = year, runningMonth = month, runningDay = 0;
    for (int i = 1; i <= days; ++i) {
        ++runningDay;
        NormalizeGregorianDate(&runningYear, &runningMonth, &runningDay);
        int weekday = WeekdayOfDate(runningYear, runningMonth, runningDay);
        ComputePrayerTimes(runningYear, runningMonth, runningDay, &parameters, &times);
        Append(text, "%2d   %3s      ", runningDay, WeekdayAbbreviations[weekday]);
        WriteReportTime(text, times.fajr);
        WriteReportTime(text, times.shorooq);
        WriteReportTime(text, times.dhuhr);
        WriteReportTime(text, times.asr);
        WriteReportTime(text, times.maghrib);
        WriteReportTime(text, times.isha);
        Append(text, "%s", kLineEnd);
    }
    return !text->overflowed;
}

bool WriteMonthlyReport(const char* path, double timeZone, double longitude, double latitude,
                        int year, int month)
{
    ReportText text;
    if (!FormatMonthlyReport(&text, timeZone, longitude, latitude, year, month)) return false;
    return WriteFileReplacing(path, text.bytes, text.length);
}
