#include "varkel/companion_report.h"

#include "engine/gregorian_calendar.h"
#include "varkel/zone_daylight.h"

#include "common/calendar_names.h"
#include "common/messages.h"
#include "varkel/companion_engine.h"
#include "varkel/degrees_minutes.h"
#include "varkel/moon_hijri_calendar.h"
#include "varkel/qiblah.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// Appends printf output to the report, every "\n" written as CR LF.
static void Append(CompanionReportText* report, const char* format, ...)
{
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length < 0 || length >= (int)sizeof line) report->overflow = 1;
    for (const char* c = line; *c != '\0'; ++c) {
        int needed = *c == '\n' ? 2 : 1;
        if (report->length + needed > kCompanionReportCapacity) {
            report->overflow = 1;
            return;
        }
        if (*c == '\n') report->bytes[report->length++] = '\r';
        report->bytes[report->length++] = *c;
    }
}

// Hemisphere and bearing letters, in this order.
static const char kHemisphereLetters[] = "EWNS";

// Times above this are the engine's marker for a time that does not exist that day.
static const double kNoTimeThreshold = 360.0;
static const int kHalfDayHours = 12;

const char kNoTimeLegend[] =
    "\n*  No such time that day: the sun does not rise or set (midnight sun or polar night), so\n"
    "   neither the angle of 18 degrees nor one seventh of the night gives dawn and night.\n";
// The same where the user chose no high-latitude rule.
const char kNoRuleLegend[] =
    "\n*  No such time that day: the sun does not go 18 degrees below the horizon (or does not\n"
    "   rise or set), and no high-latitude rule is chosen.\n";
static const double kMinutesPerHour = 60.0;

void FormatCompanionTimeCell(double t, char cell[11])
{
    if (t > kNoTimeThreshold) {
        std::snprintf(cell, 11, "       *  ");
        return;
    }
    if (!(t >= 0.0)) {
        std::snprintf(cell, 11, "          ");
        return;
    }
    int hours = (int)t;
    int minutes = (int)((t - hours) * kMinutesPerHour + 0.5);
    if (minutes >= 60) {
        minutes = 0;
        hours += 1;
    }
    if (hours > kHalfDayHours) hours -= kHalfDayHours;
    char wide[32];   // t <= 360 keeps the hours to three digits: the cell stays ten wide
    std::snprintf(wide, sizeof wide, "    %3d:%02d", hours, minutes);
    std::memcpy(cell, wide, 10);
    cell[10] = '\0';
}

void FormatTimeZoneLine(double timeZone, char* line, std::size_t capacity)
{
    int hours, minutes;
    SplitDegreesMinutes(timeZone, &hours, &minutes);
    int length = std::snprintf(line, capacity, "Time Zone = GMT %c%2dh", timeZone < 0.0 ? '-' : '+', hours);
    if (length < 0 || (std::size_t)length >= capacity) return;
    if (minutes != 0)
        std::snprintf(line + length, capacity - length, "%3dm\n", minutes);
    else
        std::snprintf(line + length, capacity - length, "\n");
}

void FormatQiblahLine(double bearingDegrees, char* line, std::size_t capacity)
{
    int degrees, minutes;
    SplitDegreesMinutes(bearingDegrees, &degrees, &minutes);
    std::snprintf(line, capacity, "Qiblah = %3d %02d' %c (From N)\n", degrees, minutes,
                  bearingDegrees >= 0.0 ? kHemisphereLetters[0] : kHemisphereLetters[1]);
}

static void WriteHeading(const CompanionLocationRecord& location, const CompanionEngineSettings& settings,
                         const CompanionDate& date, CompanionReportText* report)
{
    Append(report, "For: %s at %s %2d, %4d\n", location.townName, GregorianMonthNames[date.month],
           date.day, date.year);

    HijriDateRecord hijri = GregorianToHijriByMoonPhases(date.year, date.month, date.day);
    Append(report, "Gregorian/Hijri date: %s %d %s", WeekdayNames[hijri.weekday], hijri.day,
           HijriMonthNames[hijri.month]);
    if (hijri.year > 0)
        Append(report, " %d A.H.\n", hijri.year);
    else
        Append(report, " %d B.H.\n", -hijri.year);

    Append(report, "Latitude = %3d %02d' %c\n", location.latitudeDegrees, location.latitudeMinutes,
           location.south ? kHemisphereLetters[3] : kHemisphereLetters[2]);
    Append(report, "Longitude = %3d %02d' %c\n", location.longitudeDegrees, location.longitudeMinutes,
           location.west ? kHemisphereLetters[1] : kHemisphereLetters[0]);

    char line[kHeadingLineCapacity];
    FormatTimeZoneLine(location.timeZone, line, sizeof line);
    Append(report, "%s", line);
    report->qiblahDegrees = RadiansToDegrees(QiblahDirection(settings.latitude, settings.westLongitude));
    FormatQiblahLine(report->qiblahDegrees, line, sizeof line);
    Append(report, "%s", line);
}

static void WriteBanner(const char* monthName, CompanionReportText* report)
{
    Append(report, "\nXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n");
    Append(report, "\n---------%s------------%s------------%s---------\n", monthName, monthName, monthName);
    Append(report, "\nXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n");
    Append(report, "\n-----------------------------------------------------------------------\n");
    Append(report, "--------------Fajr-----SHorwwQ---DHuhr-----`ASr-----MaGHrib--`ISHaa'\n");
    Append(report, "Date Day------Dawn-----Sunrise---Noon----Afternoon--Sunset---Evening\n");
    Append(report, "-----------------------------------------------------------------------\n");
}

static const int kDaysPerWeek = 7;

void WriteCompanionReport(const CompanionLocationRecord& location, const CompanionDate& date,
                          CompanionReportText* report)
{
    WriteCompanionReportWithDaylight(location, date, nullptr, report);
}

void WriteCompanionReportWithDaylight(const CompanionLocationRecord& location, const CompanionDate& date,
                                      const float* daylightHours, CompanionReportText* report)
{
    report->length = 0;
    report->overflow = 0;
    CompanionEngineSettings settings = CompanionSettingsForLocation(location);

    int firstDay = 0;
    for (int m = 1; m < date.month; ++m) firstDay += CalendarMonthLength(m, date.year);
    int endDay = firstDay + CalendarMonthLength(date.month, date.year);
    CompanionDayTable table;   // only the month's entries are written and read
    if (daylightHours != nullptr)
        ComputeCompanionTimesWithDaylight(settings, date.year, firstDay, endDay, daylightHours, &table);
    else
        ComputeCompanionTimes(settings, date.year, firstDay, endDay, &table);
    int weekday = WeekdayOfDate(date.year, date.month, 1);

    WriteHeading(location, settings, date, report);
    WriteBanner(GregorianMonthNames[date.month], report);
    bool marked = false;
    for (int i = firstDay; i < endDay; ++i) {
        Append(report, "%2d   %3s", i - firstDay + 1, WeekdayAbbreviations[weekday]);
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot) {
            char cell[11];
            FormatCompanionTimeCell(table.entries[i][slot], cell);
            marked = marked || table.entries[i][slot] > kNoTimeThreshold;
            Append(report, "%s", cell);
        }
        Append(report, "\n");
        weekday = (weekday + 1) % kDaysPerWeek;
    }
    // Only a month with a "*" says what it means: every other report keeps its bytes.
    if (marked) Append(report, "%s", settings.highLatitudeSwitch == kCompanionRuleNone ? kNoRuleLegend : kNoTimeLegend);
}

static const char kDegreeSignUtf8[] = "\xC2\xB0";

void FormatQiblahBearing(double bearingDegrees, char* text, std::size_t capacity)
{
    int degrees, minutes;
    SplitDegreesMinutes(bearingDegrees, &degrees, &minutes);
    // The angle in the language's digits, the side of north in its words; in a right-to-
    // left language the angle still reads from the left (degrees, then minutes), held
    // between a left-to-right embedding and its end.
    static const char kLeftToRightEmbedding[] = "\xE2\x80\xAA", kEndOfEmbedding[] = "\xE2\x80\xAC";
    bool embedded = LanguageNames()->rightToLeft;
    char angle[48];
    std::snprintf(angle, sizeof angle, "%s%d%s %02d'%s", embedded ? kLeftToRightEmbedding : "", degrees,
                  kDegreeSignUtf8, minutes, embedded ? kEndOfEmbedding : "");
    std::snprintf(text, capacity, bearingDegrees >= 0.0 ? Tr("%s E of north") : Tr("%s W of north"),
                  InLocalDigits(angle).c_str());
}

void FormatReportSavedMessage(const char* path, double qiblahDegrees, char* text, std::size_t capacity)
{
    char bearing[64];
    FormatQiblahBearing(qiblahDegrees, bearing, sizeof bearing);
    std::snprintf(text, capacity, Tr("Written to %s. Qiblah: %s."), path, bearing);
}

void FormatReportNotSavedMessage(const char* path, char* text, std::size_t capacity)
{
    std::snprintf(text, capacity, Tr("The praying times could not be saved in the file:\n%s"), path);
}
