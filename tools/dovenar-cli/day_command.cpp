// dovenar-cli day: the nine slots of one day's prayer times with the monthly report's
// parameters, one "NAME VALUE" line each, VALUE printed with "%.17g" so that other
// programs can compare the exact doubles. With --zone in place of --tz, the day is on
// that zone's clock as the monthly report has it.
#include "common/cli_args.h"
#include "dovenar/report/monthly_report.h"
#include "dovenar/report/report_parameters.h"
#include "engine/prayer_times.h"
#include "tools/dovenar-cli/commands.h"

#include <cstdio>

static const double kLatitudeLimit = 90.0;    // degrees
static const double kLongitudeLimit = 180.0;  // degrees

int RunDayCommand(int argc, char** argv)
{
    static const char* const kCommand = "day";
    CliOption options[] = {
        {"--lat", false, nullptr}, {"--lon", false, nullptr}, {"--tz", false, nullptr}, {"--date", false, nullptr},
        {"--zone", false, nullptr},
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, kCommand)) return kUsageError;

    double latitude = 0.0, longitude = 0.0, offset = 0.0;
    int zone = -1;
    bool byZone = OptionValue(options, count, "--zone") != nullptr;
    if (byZone && OptionValue(options, count, "--tz") != nullptr)
        return UsageError(kDovenarCliName, kCommand, "--tz and --zone exclude each other");
    if (!RequireNumberOption(options, count, "--lat", kLatitudeLimit, kDovenarCliName, kCommand, &latitude) ||
        !RequireNumberOption(options, count, "--lon", kLongitudeLimit, kDovenarCliName, kCommand, &longitude) ||
        (byZone ? !RequireZoneOption(options, count, "--zone", kDovenarCliName, kCommand, &zone)
                : !RequireOffsetOption(options, count, "--tz", kDovenarCliName, kCommand, &offset)))
        return kUsageError;

    const char* dateText = OptionValue(options, count, "--date");
    int year = 0, month = 0, day = 0;
    if (dateText == nullptr) return UsageError(kDovenarCliName, kCommand, "--date is required");
    if (!ParseDateArg(dateText, &year, &month, &day)) {
        char message[kQuotedArgSize + 200];
        char quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "--date %s is not an existing date YYYY-MM-DD", QuoteArg(dateText, quoted, sizeof quoted));
        return UsageError(kDovenarCliName, kCommand, message);
    }

    if (byZone) offset = ZoneDayOffsetHours(zone, year, month, day);
    PrayerParameters parameters;
    FillReportPrayerParameters(latitude, longitude, offset, &parameters);
    PrayerTimesOfDay times = {};
    ComputePrayerTimes(year, month, day, &parameters, &times);

    struct Slot { const char* name; double value; } slots[] = {
        {"fajr", times.fajr}, {"shorooq", times.shorooq}, {"dhuhr", times.dhuhr},
        {"asr", times.asr}, {"maghrib", times.maghrib}, {"isha", times.isha},
        {"fajrVariant", times.fajrVariant}, {"ishaVariant", times.ishaVariant},
        {"morningAltitudeTime", times.morningAltitudeTime},
    };
    for (const Slot& slot : slots) {
        double value = byZone ? OnZoneClockInForce(zone, year, month, day, offset, slot.value) : slot.value;
        std::printf("%s %.17g\n", slot.name, value);
    }
    return 0;
}
