#include "dovenar/report/timetable_files.h"

#include "dovenar/report/exports.h"
#include "dovenar/report/further_exports.h"
#include "dovenar/report/iqamah_exports.h"
#include "common/calendar_names.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool MakeTimetableFile(TimetableFileKind kind, const TimetableRequest& request, std::string* out,
                       const IcsAlarms* alarms)
{
    static MonthTimes months[12];
    bool wholeYear = kind == kTimetableYearHtml || kind == kTimetableYearSvg;
    if (!wholeYear && (request.month < 1 || request.month > 12)) return false;
    TimesClock clock = {request.zone, request.offsetMinutes};
    for (int m = 1; m <= 12; ++m)
        if (wholeYear || m == request.month)
            ComputeMonthTimes(request.latitude, request.longitude, clock, request.convention, request.year, m,
                              request.hijriAdjustDays, &months[m - 1]);
    TimetableLabels labels;
    ClockTimetableLabels(request.town, request.latitude, request.longitude, clock, request.convention, &labels);
    const MonthTimes& month = months[wholeYear ? 0 : request.month - 1];
    static IqamahDay iqamah[kMaxMonthDays];
    if (request.iqamah != nullptr && kind == kTimetableYearHtml) {
        static IqamahDay year[12 * kMaxMonthDays];
        for (int m = 0; m < 12; ++m)
            for (int d = 0; d < months[m].dayCount; ++d)
                ComputeIqamahDay(months[m].days[d], clock, *request.iqamah, &year[m * kMaxMonthDays + d]);
        WriteYearTimetableHtml(months, labels, request.today, out, request.mosque, year);
        return true;
    }
    if (request.iqamah != nullptr && !wholeYear) {
        for (int d = 0; d < month.dayCount; ++d) ComputeIqamahDay(month.days[d], clock, *request.iqamah, &iqamah[d]);
        std::string csv;
        switch (kind) {
        case kTimetableMonthHtml: WriteMonthTimetableHtml(month, labels, request.today, out, iqamah, request.mosque); break;
        case kTimetableCsv:
            WriteTimesCsv(month, &csv);
            AppendIqamahCsvColumns(csv, month, iqamah, out);
            break;
        case kTimetableIcs: WriteIqamahIcs(month, labels, iqamah, request.stampUtc, out); break;
        default: WriteFurtherTimesJson(month, labels, nullptr, iqamah, out); break;
        }
        return true;
    }
    switch (kind) {
    case kTimetableMonthHtml: WriteMonthTimetableHtml(month, labels, request.today, out, nullptr, request.mosque); break;
    case kTimetableYearHtml: WriteYearTimetableHtml(months, labels, request.today, out, request.mosque); break;
    case kTimetableCsv: WriteTimesCsv(month, out); break;
    case kTimetableJson: WriteTimesJson(month, labels, out); break;
    case kTimetableIcs: WriteTimesIcs(month, labels, request.stampUtc, out, alarms); break;
    case kTimetableYearSvg: WriteYearChartSvg(months, labels, true, out); break;
    }
    return true;
}

static bool IsYearKind(TimetableFileKind kind) { return kind == kTimetableYearHtml || kind == kTimetableYearSvg; }

void SuggestedTimetableName(TimetableFileKind kind, int year, int month, char* name, std::size_t size)
{
    if (IsYearKind(kind)) std::snprintf(name, size, "prayer-times-%04d", year);
    else std::snprintf(name, size, "prayer-times-%04d-%02d", year, month);
}

void NameForChosenKind(TimetableFileKind kind, int year, int month, char* path, std::size_t size)
{
    if (!IsYearKind(kind)) return;
    char monthName[32], yearName[32];
    SuggestedTimetableName(kTimetableMonthHtml, year, month, monthName, sizeof monthName);
    SuggestedTimetableName(kind, year, month, yearName, sizeof yearName);
    char* name = std::strrchr(path, '\\');
    name = name != nullptr ? name + 1 : path;
    std::size_t length = std::strlen(monthName);
    if (std::strncmp(name, monthName, length) != 0 || (name[length] != '\0' && name[length] != '.')) return;
    std::string rest = name + length;   // the extension
    std::snprintf(name, size - (std::size_t)(name - path), "%s%s", yearName, rest.c_str());
}

// True when `shown` is `proposal`, alone or followed by an extension.
static bool IsProposal(const char* shown, const char* proposal)
{
    std::size_t length = std::strlen(proposal);
    if (std::strncmp(shown, proposal, length) != 0) return false;
    const char* rest = shown + length;
    return *rest == '\0' || (*rest == '.' && std::strchr(rest + 1, '.') == nullptr);
}

bool ProposedNameForChosenKind(TimetableFileKind kind, int year, int month, const char* shown, char* name,
                               std::size_t size)
{
    char monthName[32], yearName[32];
    SuggestedTimetableName(kTimetableMonthHtml, year, month, monthName, sizeof monthName);
    SuggestedTimetableName(kTimetableYearHtml, year, month, yearName, sizeof yearName);
    if (!IsProposal(shown, monthName) && !IsProposal(shown, yearName)) return false;
    SuggestedTimetableName(kind, year, month, name, size);
    return true;
}

// ASCII letters compared without their case, as file names are on Windows.
static bool SameLettersIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        char x = *a >= 'A' && *a <= 'Z' ? (char)(*a - 'A' + 'a') : *a;
        char y = *b >= 'A' && *b <= 'Z' ? (char)(*b - 'A' + 'a') : *b;
        if (x != y) return false;
    }
    return *a == *b;
}

void GiveFormatExtension(char* path, std::size_t size, const char* extension)
{
    static const char kDialogDefault[] = "html";
    const char* name = std::strrchr(path, '\\');
    name = name ? name + 1 : path;
    const char* dot = std::strrchr(name, '.');
    std::size_t length = std::strlen(path);
    if (dot == nullptr || dot[1] == '\0') {
        if (dot != nullptr) --length;
        if (length + 1 + std::strlen(extension) < size) std::snprintf(path + length, size - length, ".%s", extension);
    } else if (SameLettersIgnoringCase(dot + 1, kDialogDefault) && !SameLettersIgnoringCase(extension, kDialogDefault)) {
        std::size_t at = (std::size_t)(dot - path);
        if (at + 1 + std::strlen(extension) < size) std::snprintf(path + at, size - at, ".%s", extension);
    }
}

static const char kReportTitle[] = "Praying times for a month: ";

bool ReadReportMonth(const char* reportText, int* year, int* month)
{
    const char* title = std::strstr(reportText, kReportTitle);
    if (title == nullptr || title - reportText > 40) return false;
    const char* name = title + sizeof kReportTitle - 1;
    for (int m = 1; m <= 12; ++m) {
        size_t length = std::strlen(GregorianMonthNames[m]);
        if (std::strncmp(name, GregorianMonthNames[m], length) != 0 || name[length] != ' ') continue;
        char* end;
        long value = std::strtol(name + length, &end, 10);
        if (end == name + length || value < 1 || value > 9999) return false;
        *year = (int)value;
        *month = m;
        return true;
    }
    return false;
}
