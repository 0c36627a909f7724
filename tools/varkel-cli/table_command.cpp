// varkel-cli table: the companion engine's times for a run of days of one year, one line
// per entry "INDEX dawn sunrise noon afternoon sunset night", each as printf "%.9g" (the
// 32-bit values exactly), with the settings the input dialog's "Create Times" uses.
#include "common/cli_args.h"
#include "tools/towns/town_option.h"
#include "tools/varkel-cli/commands.h"
#include "varkel/companion_engine.h"
#include "varkel/degrees_minutes.h"

#include <cstdio>

static const char* const kCommand = "table";
static const double kTimeZoneLimit = 14.0;    // hours
static const long kFirstYear = 1;
static const long kLastYear = 9999;

int RunTableCommand(int argc, char** argv)
{
    CliOption options[] = {
        {"--lat", false, nullptr},   {"--lon", false, nullptr},  {"--tz", false, nullptr},
        {"--year", false, nullptr},  {"--first", false, nullptr}, {"--end", false, nullptr},
        {"--no-dst", true, nullptr}, {"--town", false, nullptr},
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kVarkelCliName, kCommand)) return kUsageError;

    double latitude, longitude, timeZone;
    long year, first, end;
    ShippedTown town;
    if (!RequirePlaceOptions(options, count, kVarkelCliName, kCommand, &latitude, &longitude, &town) ||
        !RequireNumberOption(options, count, "--tz", kTimeZoneLimit, kVarkelCliName, kCommand, &timeZone) ||
        !RequireIntegerOption(options, count, "--year", kFirstYear, kLastYear, kVarkelCliName, kCommand,
                              &year) ||
        !RequireIntegerOption(options, count, "--first", 0, kCompanionTableDays - 1, kVarkelCliName,
                              kCommand, &first) ||
        !RequireIntegerOption(options, count, "--end", 1, kCompanionTableDays, kVarkelCliName, kCommand,
                              &end))
        return kUsageError;
    if (first >= end) return UsageError(kVarkelCliName, kCommand, "--first must be below --end");

    CompanionEngineSettings settings = CompanionFixedSettings();
    settings.latitude = DegreesToRadians(latitude);
    settings.westLongitude = DegreesToRadians(-longitude);
    settings.timeZone = timeZone;
    settings.daylightSavingSwitch = OptionValue(options, count, "--no-dst") != nullptr ? 0 : 1;

    static CompanionDayTable table;
    ComputeCompanionTimes(settings, static_cast<int>(year), static_cast<int>(first), static_cast<int>(end), &table);
    for (long i = first; i < end; ++i) {
        std::printf("%ld", i);
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot)
            std::printf(" %.9g", static_cast<double>(table.entries[i][slot]));
        std::printf("\n");
    }
    return 0;
}
