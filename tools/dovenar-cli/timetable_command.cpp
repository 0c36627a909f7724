// dovenar-cli timetable and chart: a month's or a year's times as a printable HTML
// timetable, CSV, JSON or iCalendar, and the year's times as an SVG chart. The place is
// --lat and --lon, or --town, whose name as listed is then the title; --title gives
// another title (or one to a place given by its coordinates).
#include "dovenar/report/exports.h"
#include "dovenar/report/further_exports.h"
#include "dovenar/report/month_times.h"
#include "dovenar/report/timetable_files.h"
#include "common/safe_file.h"
#include "engine/hijri_adjustment.h"
#include "common/cli_args.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/convention_options.h"
#include "tools/dovenar-cli/further_options.h"
#include "tools/dovenar-cli/iqamah_options.h"
#include "dovenar/report/iqamah_exports.h"
#include "tools/dovenar-cli/ramadan_options.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

static const long kFirstYear = 1;
static const long kLastYear = 9999;

enum TimetableFormat { kFormatHtml = kRamadanHtml, kFormatCsv = kRamadanCsv, kFormatJson = kRamadanJson,
                       kFormatIcs = kRamadanIcs };

struct TimetableOptions {
    double latitude, longitude;
    ClockChoice clock;    // --zone, --tz or the town's zone
    ConventionChoice convention;
    bool conventionGiven;   // else classic
    ShippedTown town;     // its name "" for a place given by coordinates
    const char* title;
    int year, month;   // month 0: the whole year
    int hijriAdjust;
    TimetableFormat format;
    MosqueHeading mosque;   // --mosque-name, --mosque-address, --notes; null where not given
};

static bool ReadFormat(const char* text, TimetableFormat* format)
{
    static const struct { const char* name; TimetableFormat format; } kFormats[] = {
        {"html", kFormatHtml}, {"csv", kFormatCsv}, {"json", kFormatJson}, {"ics", kFormatIcs},
    };
    for (const auto& known : kFormats)
        if (std::strcmp(text, known.name) == 0) {
            *format = known.format;
            return true;
        }
    return false;
}

// The options both commands share; returns false after printing what is wrong.
static bool ReadRequest(const CliOption* options, int count, const char* command, bool yearOnly,
                        TimetableOptions* request)
{
    char message[200];
    if (!RequirePlaceOptions(options, count, kDovenarCliName, command, &request->latitude, &request->longitude,
                             &request->town) ||
        !RequireClockOptions(options, count, kDovenarCliName, command, request->town, &request->clock) ||
        !ReadConventionOptions(options, count, command, &request->convention, &request->conventionGiven))
        return false;
    long value = 0;
    const char* year = OptionValue(options, count, "--year");
    // The Ramadan timetable is asked for by its own year.
    if (year == nullptr && OptionValue(options, count, "--ramadan") != nullptr) {
        value = 0;
    } else if (year == nullptr || !ParseIntegerArg(year, kFirstYear, kLastYear, &value)) {
        std::snprintf(message, sizeof message, "--year must be a whole number in %ld..%ld", kFirstYear, kLastYear);
        UsageError(kDovenarCliName, command, message);
        return false;
    }
    request->year = (int)value;
    request->month = 0;
    const char* month = yearOnly ? nullptr : OptionValue(options, count, "--month");
    if (month != nullptr) {
        if (!ParseIntegerArg(month, 1, 12, &value)) {
            UsageError(kDovenarCliName, command, "--month must be a whole number in 1..12");
            return false;
        }
        request->month = (int)value;
    }
    request->hijriAdjust = 0;
    const char* adjust = OptionValue(options, count, "--hijri-adjust");
    if (adjust != nullptr) {
        if (!ParseIntegerArg(adjust, kMinHijriAdjustment, kMaxHijriAdjustment, &value)) {
            UsageError(kDovenarCliName, command, "--hijri-adjust must be a whole number in -2..2");
            return false;
        }
        request->hijriAdjust = (int)value;
    }
    const char* title = OptionValue(options, count, "--title");
    request->title = title != nullptr ? title : request->town.name;
    request->format = kFormatHtml;
    request->mosque = {OptionValue(options, count, "--mosque-name"), OptionValue(options, count, "--mosque-address"),
                       OptionValue(options, count, "--notes")};
    return true;
}

// The fixed offset of the request in minutes east, from its hours.
static std::int32_t OffsetMinutes(const TimetableOptions& request)
{
    return (std::int32_t)std::lround(request.clock.offsetHours * 60.0);
}

static TimetableRequest MakeRequest(const TimetableOptions& options, TimetableToday today)
{
    TimetableRequest request;
    request.town = options.title;
    request.latitude = options.latitude;
    request.longitude = options.longitude;
    request.zone = options.clock.zone;
    request.convention = options.conventionGiven ? &options.convention : nullptr;
    request.offsetMinutes = OffsetMinutes(options);
    request.year = options.year;
    request.month = options.month;
    request.hijriAdjustDays = options.hijriAdjust;
    request.today = today;
    request.stampUtc = (std::int64_t)std::time(nullptr);
    request.iqamah = nullptr;   // the congregation options take their own way (WriteFurtherTimetable)
    request.mosque = &options.mosque;
    return request;
}

// Today on the machine's clock, for the row marked as today.
static TimetableToday LocalToday()
{
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    TimetableToday today = {0, 0, 0};
    if (local != nullptr) today = {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
    return today;
}

// The month as CSV or JSON with its further times (rules not null) and its congregation
// times (iqamah not null).
static void WriteFurtherTimetable(const TimetableRequest& request, bool html, bool json, const FurtherTimesRules* rules,
                                  const IqamahRules* iqamahRules, std::string* bytes, bool ics = false)
{
    static MonthTimes month;
    static FurtherDayTimes further[kMaxMonthDays];
    static IqamahDay iqamah[kMaxMonthDays];
    TimesClock clock = {request.zone, request.offsetMinutes};
    ComputeMonthTimes(request.latitude, request.longitude, clock, request.convention, request.year, request.month,
                      request.hijriAdjustDays, &month);
    if (rules != nullptr)
        ComputeMonthFurtherTimes(request.latitude, request.longitude, clock, request.convention, rules, month, further);
    if (iqamahRules != nullptr)
        for (int d = 0; d < month.dayCount; ++d) ComputeIqamahDay(month.days[d], clock, *iqamahRules, &iqamah[d]);
    TimetableLabels labels;
    ClockTimetableLabels(request.town, request.latitude, request.longitude, clock, request.convention, &labels);
    if (ics) {
        std::string calendar;
        if (iqamahRules != nullptr) WriteIqamahIcs(month, labels, iqamah, request.stampUtc, &calendar);
        else WriteTimesIcs(month, labels, request.stampUtc, &calendar);
        // The further times' events go before the calendar's end.
        static const char kCalendarEnd[] = "END:VCALENDAR\r\n";
        calendar.resize(calendar.size() - (sizeof kCalendarEnd - 1));
        bytes->append(calendar);
        AppendFurtherIcsEvents(month, labels, further, request.stampUtc, bytes);
        bytes->append(kCalendarEnd);
        return;
    }
    if (html) {
        WriteMonthTimetableHtml(month, labels, request.today, bytes, iqamahRules != nullptr ? iqamah : nullptr,
                                request.mosque, rules != nullptr ? further : nullptr);
        return;
    }
    if (!json) {
        std::string csv;
        if (rules != nullptr)
            WriteFurtherTimesCsv(month, further, &csv);
        else
            WriteTimesCsv(month, &csv);
        if (iqamahRules != nullptr)
            AppendIqamahCsvColumns(csv, month, iqamah, bytes);
        else
            bytes->append(csv);
        return;
    }
    WriteFurtherTimesJson(month, labels, rules != nullptr ? further : nullptr,
                          iqamahRules != nullptr ? iqamah : nullptr, bytes);
}

int RunTimetableCommand(int argc, char** argv)
{
    static const char kCommand[] = "timetable";
    CliOption options[] = {
        {"--lat", false, nullptr},  {"--lon", false, nullptr},    {"--tz", false, nullptr},
        {"--year", false, nullptr}, {"--month", false, nullptr},  {"--town", false, nullptr},
        {"--format", false, nullptr}, {"--hijri-adjust", false, nullptr}, {"--out", false, nullptr},
        {"--title", false, nullptr}, {"--zone", false, nullptr}, CONVENTION_CLI_OPTIONS,
        FURTHER_CLI_OPTIONS, RAMADAN_CLI_OPTIONS, IQAMAH_CLI_OPTIONS,
        {"--mosque-name", false, nullptr}, {"--mosque-address", false, nullptr}, {"--notes", false, nullptr},
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, kCommand)) return kUsageError;
    static TimetableOptions request;
    if (!ReadRequest(options, count, kCommand, false, &request)) return kUsageError;
    bool ramadan = OptionValue(options, count, "--ramadan") != nullptr ||
                   OptionValue(options, count, "--gregorian-year") != nullptr;
    bool extra = false;
    FurtherTimesRules rules;
    if (!ramadan && !ReadFurtherOptions(options, count, kCommand,
                                        request.conventionGiven ? &request.convention : nullptr, &extra, &rules))
        return kUsageError;
    const char* format = OptionValue(options, count, "--format");
    if (format != nullptr && !ReadFormat(format, &request.format))
        return UsageError(kDovenarCliName, kCommand, "--format must be html, csv, json or ics");
    const MosqueHeading& mosque = request.mosque;
    if ((mosque.name != nullptr || mosque.address != nullptr || mosque.notes != nullptr) &&
        request.format != kFormatHtml)
        return UsageError(kDovenarCliName, kCommand, "--mosque-name, --mosque-address and --notes go with --format html");
    IqamahRules iqamahRules;
    bool iqamahGiven = false;
    if (!ReadIqamahOptions(options, count, kCommand, &iqamahRules, &iqamahGiven)) return kUsageError;
    if (ramadan)
        return RunRamadanTimetable(options, count, MakeRequest(request, LocalToday()), (int)request.format,
                                   iqamahGiven ? &iqamahRules : nullptr);
    if (request.month == 0 && request.format != kFormatHtml)
        return UsageError(kDovenarCliName, kCommand, "--format csv, json and ics need --month");

    if (extra && request.month == 0) return UsageError(kDovenarCliName, kCommand, "--extra goes with --month");

    static const TimetableFileKind kKinds[] = {kTimetableMonthHtml, kTimetableCsv, kTimetableJson, kTimetableIcs};
    TimetableFileKind kind = request.month == 0 ? kTimetableYearHtml : kKinds[request.format];
    std::string bytes;
    if (iqamahGiven && !extra && (request.format == kFormatIcs || request.month == 0)) {
        TimetableRequest withIqamah = MakeRequest(request, LocalToday());
        withIqamah.iqamah = &iqamahRules;
        MakeTimetableFile(kind, withIqamah, &bytes);
    } else if (extra || iqamahGiven) {
        WriteFurtherTimetable(MakeRequest(request, LocalToday()), request.format == kFormatHtml,
                              request.format == kFormatJson,
                              extra ? &rules : nullptr, iqamahGiven ? &iqamahRules : nullptr, &bytes,
                              extra && request.format == kFormatIcs);
    } else {
        MakeTimetableFile(kind, MakeRequest(request, LocalToday()), &bytes);
    }
    return WriteCommandOutput(kDovenarCliName, kCommand, bytes.data(), bytes.size(), OptionValue(options, count, "--out"));
}

int RunChartCommand(int argc, char** argv)
{
    static const char kCommand[] = "chart";
    CliOption options[] = {
        {"--lat", false, nullptr},  {"--lon", false, nullptr}, {"--tz", false, nullptr},
        {"--year", false, nullptr}, {"--town", false, nullptr}, {"--out", false, nullptr},
        {"--title", false, nullptr}, {"--zone", false, nullptr}, CONVENTION_CLI_OPTIONS,
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, kCommand)) return kUsageError;
    static TimetableOptions request;
    if (!ReadRequest(options, count, kCommand, true, &request)) return kUsageError;
    std::string bytes;
    TimetableToday none = {0, 0, 0};
    MakeTimetableFile(kTimetableYearSvg, MakeRequest(request, none), &bytes);
    return WriteCommandOutput(kDovenarCliName, kCommand, bytes.data(), bytes.size(), OptionValue(options, count, "--out"));
}
