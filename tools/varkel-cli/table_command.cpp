// varkel-cli table: the companion engine's times for a run of days of one year, one line
// per entry "INDEX dawn sunrise noon afternoon sunset night", each as printf "%.9g" (the
// 32-bit values exactly), with the settings the input dialog's "Create Times" uses.
// With --zone ZONE the daylight saving is that zone's (on the days whose local noon is
// in daylight time) in place of the fixed rule.
#include "common/cli_args.h"
#include "tools/towns/town_option.h"
#include "tools/varkel-cli/commands.h"
#include "varkel/companion_engine.h"
#include "varkel/degrees_minutes.h"
#include "varkel/zone_daylight.h"

#include <cstdio>

static const char* const kCommand = "table";
static const long kFirstYear = 1;
static const long kLastYear = 9999;

bool RequireHighLatitudeOption(const CliOption* options, int count, const char* command, int* choice)
{
    *choice = 0;
    const char* name = OptionValue(options, count, "--high-lat");
    if (name == nullptr) return true;
    *choice = FindCompanionHighLatitudeChoice(name);
    if (*choice >= 0) return true;
    *choice = 0;
    UsageError(kVarkelCliName, command, "--high-lat must be seventh, none, middle or angle");
    return false;
}

int RunTableCommand(int argc, char** argv)
{
    CliOption options[] = {
        {"--lat", false, nullptr},   {"--lon", false, nullptr},  {"--tz", false, nullptr},
        {"--year", false, nullptr},  {"--first", false, nullptr}, {"--end", false, nullptr},
        {"--no-dst", true, nullptr}, {"--zone", false, nullptr}, {"--town", false, nullptr},
        {"--high-lat", false, nullptr},
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kVarkelCliName, kCommand)) return kUsageError;

    double latitude, longitude, timeZone;
    long year, first, end;
    ShippedTown town;
    if (!RequirePlaceOptions(options, count, kVarkelCliName, kCommand, &latitude, &longitude, &town) ||
        !RequireOffsetOption(options, count, "--tz", kVarkelCliName, kCommand, &timeZone) ||
        !RequireIntegerOption(options, count, "--year", kFirstYear, kLastYear, kVarkelCliName, kCommand,
                              &year) ||
        !RequireIntegerOption(options, count, "--first", 0, kCompanionTableDays - 1, kVarkelCliName,
                              kCommand, &first) ||
        !RequireIntegerOption(options, count, "--end", 1, kCompanionTableDays, kVarkelCliName, kCommand,
                              &end))
        return kUsageError;
    if (first >= end) return UsageError(kVarkelCliName, kCommand, "--first must be below --end");
    bool byZone = OptionValue(options, count, "--zone") != nullptr;
    int zone = -1;
    if (byZone && OptionValue(options, count, "--no-dst") != nullptr)
        return UsageError(kVarkelCliName, kCommand, "--zone and --no-dst exclude each other");
    if (byZone && !RequireZoneOption(options, count, "--zone", kVarkelCliName, kCommand, &zone)) return kUsageError;
    int highLatitude = 0;
    if (!RequireHighLatitudeOption(options, count, kCommand, &highLatitude)) return kUsageError;

    CompanionEngineSettings settings = CompanionFixedSettings();
    settings.latitude = DegreesToRadians(latitude);
    settings.westLongitude = DegreesToRadians(-longitude);
    settings.timeZone = timeZone;
    settings.daylightSavingSwitch = OptionValue(options, count, "--no-dst") != nullptr ? 0 : 1;
    settings.highLatitudeSwitch = kCompanionHighLatitudeChoiceRules[highLatitude];

    static CompanionDayTable table;
    if (byZone) {
        static float daylightHours[kCompanionTableDays];
        ZoneDaylightHours(zone, static_cast<int>(year), daylightHours);
        ComputeCompanionTimesWithDaylight(settings, static_cast<int>(year), static_cast<int>(first),
                                          static_cast<int>(end), daylightHours, &table);
    } else {
        ComputeCompanionTimes(settings, static_cast<int>(year), static_cast<int>(first), static_cast<int>(end), &table);
    }
    for (long i = first; i < end; ++i) {
        std::printf("%ld", i);
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot)
            std::printf(" %.9g", static_cast<double>(table.entries[i][slot]));
        std::printf("\n");
    }
    return 0;
}
