// dovenar-cli day: the nine slots of one day's prayer times, one "NAME VALUE" line each,
// VALUE printed with "%.17g" so that other programs can compare the exact doubles; by
// default with the monthly report's parameters, else by the convention options. The
// place is --lat and --lon, or --town; the clock --tz, or --zone (then the day is on that
// zone's clock as the monthly report has it), or the town's zone; the day is --date, else
// today on the place's clock. With --format json: one object with the six times as local
// ISO 8601 date-times. --extra adds the further times of the day, --iqamah and --jumuah
// the congregation times.
#include "common/cli_args.h"
#include "dovenar/report/exports.h"
#include "dovenar/report/month_times.h"
#include "engine/convention_times.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/convention_options.h"
#include "tools/dovenar-cli/further_options.h"
#include "tools/dovenar-cli/iqamah_options.h"
#include "dovenar/report/further_exports.h"
#include "dovenar/report/iqamah_exports.h"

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
        FURTHER_CLI_OPTIONS, IQAMAH_CLI_OPTIONS,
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
    bool extra = false;
    FurtherTimesRules rules;
    if (!ReadFurtherOptions(options, count, kCommand, conventionGiven ? &choice : nullptr, &extra, &rules))
        return kUsageError;
    IqamahRules iqamahRules;
    bool iqamahGiven = false;
    if (!ReadIqamahOptions(options, count, kCommand, &iqamahRules, &iqamahGiven)) return kUsageError;

    TimesClock onClock = {clock.zone, 0};
    if (clock.zone < 0) onClock = FixedOffsetClock(clock.offsetHours);
    if (dateText == nullptr) CivilDateOnClock((std::int64_t)std::time(nullptr), onClock, &year, &month, &day);
    const ConventionChoice* convention = conventionGiven ? &choice : nullptr;
    static const int kNoHijriAdjustment = 0;
    DayTimes times;
    ComputeDayTimes(latitude, longitude, onClock, convention, year, month, day, kNoHijriAdjustment, &times);
    FurtherDayTimes further;
    if (extra) ComputeCommandFurtherTimes(latitude, longitude, onClock, convention, &rules, times, &further);
    IqamahDay iqamah;
    if (iqamahGiven) ComputeIqamahDay(times, onClock, iqamahRules, &iqamah);
    if (json) {
        TimetableLabels labels;
        ClockTimetableLabels("", latitude, longitude, onClock, convention, &labels);
        std::string inTimes, afterTimes, object;
        if (extra) AppendFurtherJsonMembers(times, further, &inTimes);
        if (iqamahGiven) AppendIqamahJson(iqamah, &afterTimes);
        WriteDayJsonWithMembers(times, labels, inTimes, afterTimes, &object);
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
    if (extra)
        for (int i = 0; i < kFurtherTimeCount; ++i) std::printf("%s %.17g\n", kFurtherSlotKeys[i], further.times[i]);
    if (iqamahGiven) {
        // A congregation time in hours of the day on its clock; nan where a fixed time came too early.
        for (int i = 0; i < kTimesPerDay; ++i) {
            if (iqamahRules.prayers[i].kind == kIqamahNone) continue;
            double hours = iqamah.has[i] ? HoursOfDay(times, iqamah.instant[i], iqamah.offsetMinutes[i]) : NAN;
            std::printf("%sIqamah %.17g\n", kTimeKeys[i], hours);
        }
        for (int i = 0; i < iqamah.jumuahCount; ++i)
            std::printf("jumuah %.17g\n", HoursOfDay(times, iqamah.jumuah[i], iqamah.jumuahOffsetMinutes[i]));
    }
    return 0;
}
