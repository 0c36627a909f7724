// The monthly report "VivadezAvizu.txt": the prayer times of every day of one month for
// one place, as single-byte text with CR LF line ends (written as bytes, so the file is
// the same on every platform).
//
//   five header lines: the month and year, a rule of 73 hyphens, the prayer names, the
//   column titles, the rule again;
//   one 74-character line per day: "%2d   %3s      " (day, weekday abbreviation) and six
//   time fields (dawn, sunrise, noon, afternoon, sunset, night).
//
// A time field is hours and minutes cut (not rounded) toward zero, "%02d:%02d", then
// five spaces; nothing is wrapped into 0..24 (25.5 is "25:30"), a time just before
// midnight keeps its sign ("-0:30"), and a time that is not a number or too large for
// the clock's hours is "--:--".
#pragma once

#include "common/location.h"
#include "dovenar/report/month_times.h"
#include "engine/convention_times.h"

#include <cstddef>
#include <cstdint>

// Room for the header and 31 day lines, even with every field at its widest.
static const size_t kMonthlyReportCapacity = 8192;

// The report's bytes as they are built. Appends never write past the end: one that does
// not fit sets `overflowed` and leaves the text as it was.
struct ReportText {
    char bytes[kMonthlyReportCapacity];
    size_t length;
    bool overflowed;
};

// Appends one time field for t in decimal hours: five characters for -9:59 to 99:59
// ("-0:02" for -0.037827), then five spaces.
void WriteReportTime(ReportText* text, double t);

// Builds the whole report for a place (degrees, north and east positive), a time zone
// (hours east of Greenwich) and a Gregorian month (1..12). Returns false, with an empty
// text, for a month outside 1..12. The offset is taken to the nearest minute (one that
// is not a number or lies beyond two days either way as UTC). Every writer here takes the report's own classic
// parameters or, when `convention` is given, the user's convention.
bool FormatMonthlyReport(ReportText* text, double timeZone, double longitude, double latitude,
                         int year, int month, const ConventionChoice* convention = nullptr);

// The report on a zone's clock (zone: an index of common/time_zone.h): each day is
// computed with the zone's offset at 12:00 local time that day, and a time whose moment
// lies on the other side of that day's clock change is shifted by the difference of the
// two offsets. With zone -1 (or unknown) the fixed offset offsetMinutes holds all month;
// whole hours then give exactly the bytes of FormatMonthlyReport.
bool FormatMonthlyReportInZone(ReportText* text, int zone, std::int32_t offsetMinutes, double longitude,
                               double latitude, int year, int month, const ConventionChoice* convention = nullptr);

// Writes the report to `path`, replacing the file as a whole: the bytes go to a
// temporary file in the same directory that is then renamed into place, so a failed
// open or write leaves no half-written report. Returns whether the report is in place.
bool WriteMonthlyReport(const char* path, double timeZone, double longitude, double latitude,
                        int year, int month, const ConventionChoice* convention = nullptr);

// Writes the report of the place, on the zone's clock or the fixed offset, as above.
bool WriteMonthlyReportForPlace(const char* path, const Location& location, int zone, std::int32_t offsetMinutes,
                                int year, int month, const ConventionChoice* convention = nullptr);
