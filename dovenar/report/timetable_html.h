// The printable timetable: one self-contained HTML file (no scripts, no files beside it)
// that prints one month to a page, in portrait, on A4 and Letter alike; and the year's
// times as an SVG chart, alone or inside the year's timetable.
#pragma once

#include "dovenar/report/month_times.h"

#include <string>

// Today, for the row marked as today; 0, 0, 0 marks none.
struct TimetableToday {
    int year, month, day;
};

// The program's name and version in the footer.
extern const char kTimetableProgram[];   // "Dovenar 1.10"

// The mosque's own lines at the top of its printed timetable, each "" or null when not
// given; each stays on one printed line (a longer one is cut with an ellipsis).
struct MosqueHeading {
    const char* name;
    const char* address;
    const char* notes;
};

// One month's page; with `iqamah` (one a day, iqamah.h) a "Jama'ah" column beside each
// prayer that has congregation times and a Jumu'ah line under each Friday that has some;
// with `mosque` the mosque's lines above the title; with `further` (one a day,
// further_day_times.h) columns of Imsak, Ishraq, midnight, the last third of the night and
// the three forbidden windows after the six times.
struct IqamahDay;
struct FurtherDayTimes;
void WriteMonthTimetableHtml(const MonthTimes& month, const TimetableLabels& labels,
                             const TimetableToday& today, std::string* out, const IqamahDay* iqamah = nullptr,
                             const MosqueHeading* mosque = nullptr, const FurtherDayTimes* further = nullptr);

// Twelve months, one page each, then the chart of the year; with `iqamah` (each month's
// days, month m from iqamah[m * kMaxMonthDays]) the congregation columns and Jumu'ah
// lines as on a month's page.
void WriteYearTimetableHtml(const MonthTimes months[12], const TimetableLabels& labels,
                            const TimetableToday& today, std::string* out, const MosqueHeading* mosque = nullptr,
                            const IqamahDay* iqamah = nullptr);

// The six times over the year: hours of the day down the side, the months along the
// bottom, one line a prayer; a clock change shows as a step.
void WriteYearChartSvg(const MonthTimes months[12], const TimetableLabels& labels, bool standalone,
                       std::string* out);

// Parts of the page the Ramadan timetable shares: the document's head with the print
// style (a month's rows fit one page) and the caller's rules after it, the place's coordinates ("51.51° N, 0.13° W"),
// the Asr school in words, and the clock with its changes over the days of `month`.
void AppendTimetableHead(std::string* out, const std::string& title, const char* moreStyle = "");
void AppendMosqueHeading(const MosqueHeading* mosque, std::string* out);
std::string TimetableCoordinates(const TimetableLabels& labels);
const char* TimetableAsrTitle(const char* asr);
std::string TimetableZoneText(const MonthTimes& month, const TimetableLabels& labels);
