// The timetable files a user can save or print, made in one place for the program and
// the command line: what to compute for which place, and which format to write.
#pragma once

#include "dovenar/report/exports.h"
#include "dovenar/report/timetable_html.h"

#include <cstddef>
#include <cstdint>
#include <string>

enum TimetableFileKind {
    kTimetableMonthHtml,
    kTimetableYearHtml,
    kTimetableCsv,
    kTimetableJson,
    kTimetableIcs,
    kTimetableYearSvg,
};

struct TimetableRequest {
    const char* town;
    double latitude, longitude;   // degrees, north and east positive
    int zone;                     // the clock: a zone of common/time_zone.h, or -1 for
    std::int32_t offsetMinutes;   // a fixed offset, minutes east of Greenwich
    const ConventionChoice* convention;   // the user's convention; null: classic
    int year, month;              // month 1..12; the year's kinds ignore it
    int hijriAdjustDays;          // -2 .. 2
    TimetableToday today;         // the row marked as today, 0, 0, 0 for none
    std::int64_t stampUtc;        // when the file is made (the iCalendar's DTSTAMP)
    const struct IqamahRules* iqamah;   // congregation times for the month's and the year's pages, CSV,
                                        // JSON and iCalendar; null: none
    const MosqueHeading* mosque;  // the mosque's lines on the month's and the year's pages; null: none
};

// Appends the file's bytes to *out. False for a month outside 1..12.
// The name "Save as" proposes: "prayer-times-2027" for a kind of the whole year,
// "prayer-times-2027-02" for one of a month; no extension.
void SuggestedTimetableName(TimetableFileKind kind, int year, int month, char* name, std::size_t size);

// A saved path whose name is the one proposed for the month, while the kind chosen is
// of the whole year, gets the year's name (its folder and extension kept): the dialog
// proposes before the kind is chosen.
void NameForChosenKind(TimetableFileKind kind, int year, int month, char* path, std::size_t size);

// What the save dialog's name box is to hold once the user picks `kind` in its list of
// types while it holds `shown`: the name proposed for that kind (SuggestedTimetableName)
// when `shown` is the one proposed for the month or for the year, with or without an
// extension (dropped: the kind's own is given on saving). False, and `name` untouched, for
// a name of the user's own, which stays as typed.
bool ProposedNameForChosenKind(TimetableFileKind kind, int year, int month, const char* shown, char* name,
                               std::size_t size);

// With alarms, the iCalendar's events carry the reminders chosen (WriteTimesIcs).
bool MakeTimetableFile(TimetableFileKind kind, const TimetableRequest& request, std::string* out,
                       const IcsAlarms* alarms = nullptr);

// The name the save dialog gave, with the extension of the chosen format
// ("csv", "html"...): a name typed without one (or ending in a bare dot) gets it, and
// the ".html" the dialog adds by default to a name of another format becomes it. Other
// names stay as typed; a name that would not fit `size` stays as it is. The folder part
// (up to the last backslash) is never looked at.
void GiveFormatExtension(char* path, std::size_t size, const char* extension);

// The month and year of a monthly report from its first line ("Praying times for a
// month: March  2024"); false when the text does not begin as a report does.
bool ReadReportMonth(const char* reportText, int* year, int* month);
