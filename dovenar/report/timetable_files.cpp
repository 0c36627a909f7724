#include "dovenar/report/timetable_files.h"

#include "dovenar/report/exports.h"
#include "dovenar/report/further_exports.h"
#include "dovenar/report/iqamah_exports.h"
#include "common/calendar_names.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool MakeTimetableFile(TimetableFileKind kind, const TimetableRequest& request, std::string* out)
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
    if (request.iqamah != nullptr && !wholeYear) {
        for (int d = 0; d < month.dayCount; ++d) ComputeIqamahDay(month.days[d], clock, *request.iqamah, &iqamah[d]);
        std::string csv;
        switch (kind) {
        case kTimetableMonthHtml: WriteMonthTimetableHtml(month, labels, request.today, out, iqamah); break;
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
    case kTimetableMonthHtml: WriteMonthTimetableHtml(month, labels, request.today, out); break;
    case kTimetableYearHtml: WriteYearTimetableHtml(months, labels, request.today, out); break;
    case kTimetableCsv: WriteTimesCsv(month, out); break;
    case kTimetableJson: WriteTimesJson(month, labels, out); break;
    case kTimetableIcs: WriteTimesIcs(month, labels, request.stampUtc, out); break;
    case kTimetableYearSvg: WriteYearChartSvg(months, labels, true, out); break;
    }
    return true;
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
