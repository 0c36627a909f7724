// dovenar-cli day: the nine slots of one day's prayer times, one "NAME VALUE" line each,
// VALUE printed with "%.17g" so that other programs can compare the exact doubles; by
// default with the monthly report's parameters, else by the convention options. The
// place is --lat and --lon, or --town; the clock --tz, or --zone (then the day is on that
// zone's clock as the monthly report has it), or the town's zone; the day is --date, else
// today on the place's clock. With --format json: one object with the six times as local
// ISO 8601 date-times.
#include "common/cli_args.h"
#include "dovenar/report/exports.h"
#include "dovenar/report/month_times.h"
#include "engine/convention_times.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/convention_options.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

int RunDayCommand(int argc, char** argv)
{
    static const char* const kCommand = "day";
    CliOption options[] = {
        {"--lat", false, nullptr}, {"--lon", false, nullptr}, {"--tz", false, nullptr}, {"--date", false, nullptr},
        {"--town", false, nullptr}, {"--zone", false, nullptr}, {"--format", false, nullptr}, CONVENTION_CLI_OPTIONS,
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, kCommand)) return kUsageError;

    double latitude = 0.0, longitude = 0.0;
    ShippedTown town;
    ClockChoice clock;
    if (!RequirePlaceOptions(options, count, kDovenarCliName, kCommand, &latitude, &longitude, &town) ||
        !RequireClockOptions(options, count, kDovenarCliName, kCommand, town, &clock))
        return kUsageError;

    const char* dateText = OptionValue(options, count, "--date");
    int year = 0, month = 0, day = 0;
    if (dateText != nullptr && !ParseDateArg(dateText, &year, &month, &day)) {
        char message[kQuotedArgSize + 200];
        char quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "--date %s is not an existing date YYYY-MM-DD", QuoteArg(dateText, quoted, sizeof quoted));
        return UsageError(kDovenarCliName, kCommand, message);
    }
    const char* format = OptionValue(options, count, "--format");
    bool json = format != nullptr && std::strcmp(format, "json") == 0;
    if (format != nullptr && !json && std::strcmp(format, "text") != 0) {
        char message[kQuotedArgSize + 100];
        char quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "--format %s is not text or json", QuoteArg(format, quoted, sizeof quoted));
        return UsageError(kDovenarCliName, kCommand, message);
    }
    ConventionChoice choice;
    bool conventionGiven = false;
    if (!ReadConventionOptions(options, count, kCommand, &choice, &conventionGiven)) return kUsageError;

    TimesClock onClock = {clock.zone, 0};
    if (clock.zone < 0) onClock = FixedOffsetClock(clock.offsetHours);
    if (dateText == nullptr) CivilDateOnClock((std::int64_t)std::time(nullptr), onClock, &year, &month, &day);
    const ConventionChoice* convention = conventionGiven ? &choice : nullptr;
    static const int kNoHijriAdjustment = 0;
    DayTimes times;
    ComputeDayTimes(latitude, longitude, onClock, convention, year, month, day, kNoHijriAdjustment, &times);
    if (json) {
        TimetableLabels labels;
        ClockTimetableLabels("", latitude, longitude, onClock, convention, &labels);
        std::string object;
        WriteDayJson(times, labels, &object);
        object.push_back('\n');
        std::fwrite(object.data(), 1, object.size(), stdout);
        return 0;
    }
    const struct { const char* name; double value; } slots[] = {
        {"fajr", times.times[0]}, {"shorooq", times.times[1]}, {"dhuhr", times.times[2]},
        {"asr", times.times[3]}, {"maghrib", times.times[4]}, {"isha", times.times[5]},
        {"fajrVariant", times.fajrVariant}, {"ishaVariant", times.ishaVariant},
        {"morningAltitudeTime", times.morningAltitudeTime},
    };
    for (const auto& slot : slots) std::printf("%s %.17g\n", slot.name, slot.value);
    return 0;
}
