// dovenar-cli report: the monthly report's bytes on stdout, or into a file replaced as a
// whole (--out). Without a place it reports the current month of the local clock for
// the place of "varkel.cfg" in the current directory, else for the built-in default.
// With --zone in place of --tz, the month is on that zone's clock, as the program writes
// it for a chosen zone. --town NAME gives the place of a town of the town list in place
// of --lat and --lon, and its zone when neither --tz nor --zone is given. Without a
// place and without convention options, the settings' convention and Hijri adjustment
// hold too. --format csv|json|ics|html gives the month in another format (text, the
// report's own bytes, is the default).
#include "common/cli_args.h"
#include "common/safe_file.h"
#include "common/settings_block.h"
#include "common/time_zone.h"
#include "engine/hijri_adjustment.h"
#include "dovenar/report/monthly_report.h"
#include "dovenar/report/timetable_files.h"
#include "dovenar/shell/convention_settings.h"
#include "common/location.h"
#include "dovenar/shell/settings_file.h"
#include "dovenar/shell/zone_settings.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/settings_of_directory.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/convention_options.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

static const char* const kCommand = "report";
static const long kFirstYear = 1;
static const long kLastYear = 9999;
static const int kFileError = 1;

struct ReportRequest {
    double latitude, longitude, timeZone;
    int zone;  // -1: the fixed offset timeZone
    long year, month;   // checked to lie within 1..9999 and 1..12
    char town[kTownNameSize];
    SettingsBlock block;   // the settings file's block, for a report without a place
};

// The place of the settings file in the current directory, else the built-in one, on
// the clock the settings name (read by the one rule of ReadPlaceOfSettings), and the
// month of the local clock. False, with the message naming the file and the field at
// fault, when the file holds a place the options page would refuse.
static bool DefaultRequest(ReportRequest* request)
{
    Location location;
    SetDefaultLocation(&location);
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    if (!ReadSettingsOfDirectory(kCommand, &location, &block)) return false;   // a missing file leaves the defaults
    PlaceOfSettings place;
    char problem[160];
    if (!ReadPlaceOfSettings(location, block, &place, problem, sizeof problem)) {
        std::fprintf(stderr, "%s %s: %s: %s (give the place with --lat, --lon, --tz, --year and --month)\n",
                     kDovenarCliName, kCommand, kSettingsFileName, problem);
        return false;
    }
    request->latitude = place.latitude;
    request->longitude = place.longitude;
    std::snprintf(request->town, sizeof request->town, "%s", location.townName);
    request->block = block;
    request->timeZone = place.clock.offsetMinutes / 60.0;
    request->zone = place.clock.zone;
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    request->year = local->tm_year + 1900;
    request->month = local->tm_mon + 1;
    return true;
}

// The month as a timetable, CSV, JSON or iCalendar (as `timetable` makes them).
static int RunReportInFormat(const CliOption* options, int count, const char* format, const ReportRequest& report,
                             const ConventionChoice* convention)
{
    static const struct { const char* name; TimetableFileKind kind; } kFormats[] = {
        {"csv", kTimetableCsv}, {"json", kTimetableJson}, {"ics", kTimetableIcs}, {"html", kTimetableMonthHtml},
    };
    const TimetableFileKind* kind = nullptr;
    for (const auto& known : kFormats)
        if (std::strcmp(format, known.name) == 0) kind = &known.kind;
    if (kind == nullptr) return UsageError(kDovenarCliName, kCommand, "--format must be text, csv, json, ics or html");
    long adjust = report.block.hijriAdjustDays;
    const char* adjustText = OptionValue(options, count, "--hijri-adjust");
    if (adjustText != nullptr && !ParseIntegerArg(adjustText, kMinHijriAdjustment, kMaxHijriAdjustment, &adjust))
        return UsageError(kDovenarCliName, kCommand, "--hijri-adjust must be a whole number in -2..2");
    TimetableRequest request;
    request.town = report.town;
    request.latitude = report.latitude;
    request.longitude = report.longitude;
    request.zone = report.zone;
    request.offsetMinutes = (std::int32_t)std::lround(report.timeZone * 60.0);
    request.convention = convention;
    request.year = (int)report.year;
    request.month = (int)report.month;
    request.hijriAdjustDays = (int)adjust;
    request.iqamah = nullptr;
    request.mosque = nullptr;
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    request.today = local != nullptr ? TimetableToday{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday}
                                     : TimetableToday{0, 0, 0};
    request.stampUtc = (std::int64_t)now;
    std::string bytes;
    MakeTimetableFile(*kind, request, &bytes);
    return WriteCommandOutput(kDovenarCliName, kCommand, bytes.data(), bytes.size(), OptionValue(options, count, "--out"));
}

int RunReportCommand(int argc, char** argv)
{
    CliOption options[] = {
        {"--lat", false, nullptr}, {"--lon", false, nullptr}, {"--tz", false, nullptr},
        {"--year", false, nullptr}, {"--month", false, nullptr}, {"--zone", false, nullptr},
        {"--town", false, nullptr}, {"--out", false, nullptr}, CONVENTION_CLI_OPTIONS,
        {"--format", false, nullptr}, {"--hijri-adjust", false, nullptr},
    };
    const int count = sizeof options / sizeof options[0];
    const int placeOptions = 7;   // the first seven
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, kCommand)) return kUsageError;
    ConventionChoice choice;
    bool conventionGiven = false;
    if (!ReadConventionOptions(options, count, kCommand, &choice, &conventionGiven)) return kUsageError;
    const ConventionChoice* convention = conventionGiven ? &choice : nullptr;

    bool placeGiven = false;
    for (int i = 0; i < placeOptions; ++i) placeGiven = placeGiven || options[i].value != nullptr;
    static ReportRequest request;
    request.zone = -1;
    SetDefaultSettingsBlock(&request.block);
    ShippedTown town;
    ClockChoice clock;
    if (!placeGiven) {
        if (!DefaultRequest(&request)) return kFileError;
    } else if (!RequirePlaceOptions(options, count, kDovenarCliName, kCommand, &request.latitude,
                                    &request.longitude, &town) ||
               !RequireClockOptions(options, count, kDovenarCliName, kCommand, town, &clock) ||
               !RequireIntegerOption(options, count, "--year", kFirstYear, kLastYear, kDovenarCliName,
                                     kCommand, &request.year) ||
               !RequireIntegerOption(options, count, "--month", 1, 12, kDovenarCliName, kCommand,
                                     &request.month)) {
        return kUsageError;
    }
    if (placeGiven) {
        request.zone = clock.zone;
        request.timeZone = clock.offsetHours;
        std::snprintf(request.town, sizeof request.town, "%s", town.name);
    } else if (!conventionGiven) {
        // As the program writes it: by the convention the settings name (classic, the
        // report's own computation, when they name none).
        ConventionChoiceFromSettings(request.block, &choice);
        convention = &choice;
    }
    const char* format = OptionValue(options, count, "--format");
    if (format != nullptr && std::strcmp(format, "text") != 0)
        return RunReportInFormat(options, count, format, request, convention);

    static ReportText text;
    bool made = request.zone >= 0 ? FormatMonthlyReportInZone(&text, request.zone, 0, request.longitude,
                                                              request.latitude, request.year, request.month,
                                                              convention)
                       : FormatMonthlyReport(&text, request.timeZone, request.longitude, request.latitude,
                                             request.year, request.month, convention);
    if (!made) {
        return UsageError(kDovenarCliName, kCommand, "the report does not fit its buffer");
    }
    return WriteCommandOutput(kDovenarCliName, kCommand, text.bytes, text.length, OptionValue(options, count, "--out"));
}
