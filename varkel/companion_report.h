// The companion report "ptimes.dat": a month of prayer times for one place, with the
// Hijri date and the Qiblah in its heading. Built in memory, byte for byte as the file
// holds it (every line ends in CR LF).
#pragma once

#include "varkel/companion_location.h"

#include <cstddef>

// The lines under a month's table that has a "*": what the star means.
extern const char kNoTimeLegend[];
// What it means where no high-latitude rule is chosen ("none").
extern const char kNoRuleLegend[];

static const char kCompanionReportFileName[] = "ptimes.dat";
static const int kCompanionReportCapacity = 8192;   // a 31-day month takes about 3 KB

struct CompanionReportText {
    char bytes[kCompanionReportCapacity];
    int length;
    int overflow;   // 1 when something did not fit (never for a real month)
    double qiblahDegrees;   // the heading's Qiblah bearing, degrees east of north
};

// WriteCompanionReport: computes the month of `date` at `location` and writes the report
// text into *report: six heading lines, the banner and one line per day. The heading
// names `date` itself and its Hijri date. The engine's settings come from `location`
// (CompanionSettingsForLocation).
void WriteCompanionReport(const CompanionLocationRecord& location, const CompanionDate& date,
                          CompanionReportText* report);

// The same with each day's daylight-saving hours given (see varkel/zone_daylight.h) in
// place of the fixed rule; null daylightHours is WriteCompanionReport.
void WriteCompanionReportWithDaylight(const CompanionLocationRecord& location, const CompanionDate& date,
                                      const float* daylightHours, CompanionReportText* report);

// One time cell of a day line, ten characters and the terminator: "    h:mm" on the
// 12-hour clock for a time t in hours, "       *  " for a time the engine did not find
// (t above 360), ten blanks for a negative or undefined time.
void FormatCompanionTimeCell(double t, char cell[11]);

// Heading lines 5 and 6, each ending in "\n": "Time Zone = GMT - 5h 30m" (the minutes
// only when not 0) and "Qiblah =  10 15' W (From N)" for a bearing in degrees east of
// north (W when it is negative).
static const int kHeadingLineCapacity = 64;
void FormatTimeZoneLine(double timeZone, char* line, std::size_t capacity);
void FormatQiblahLine(double bearingDegrees, char* line, std::size_t capacity);

// The Qiblah bearing as the confirmation says it, in UTF-8: "132° 26' E of north",
// "10° 15' W of north" for a negative bearing (the same degrees and minutes as the
// heading's Qiblah line).
void FormatQiblahBearing(double bearingDegrees, char* text, std::size_t capacity);

// The success and failure messages of a report saved to `path`. The success message,
// in UTF-8 (`path` is taken as UTF-8 too): "Written to C:\work\ptimes.dat. Qiblah:
// 132° 26' E of north." with the report's Qiblah bearing.
void FormatReportSavedMessage(const char* path, double qiblahDegrees, char* text, std::size_t capacity);
void FormatReportNotSavedMessage(const char* path, char* text, std::size_t capacity);
