// dovenar-cli day: the nine slots of one day's prayer times with the monthly report's
// parameters, one "NAME VALUE" line each, VALUE printed with "%.17g" so that other
// programs can compare the exact doubles. The place is --lat and --lon, or --town; the
// day is --date, else today on the place's clock.
#include "common/cli_args.h"
#include "dovenar/report/report_parameters.h"
#include "engine/prayer_times.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/commands.h"

#include <cmath>
#include <cstdio>
#include <ctime>

static const double kZoneLimit = 14.0;        // hours
static const double kSecondsPerHour = 3600.0;

// Today's date on a clock `hours` east of UTC. (A place's tz zone would give its offset
// at this instant instead.)
static void TodayAtOffset(double hours, int* year, int* month, int* day)
{
    std::time_t shifted = std::time(nullptr) + (std::time_t)std::lround(hours * kSecondsPerHour);
    std::tm utc = {};
    gmtime_r(&shifted, &utc);
    *year = utc.tm_year + 1900;
    *month = utc.tm_mon + 1;
    *day = utc.tm_mday;
}

int RunDayCommand(int argc, char** argv)
{
    static const char* const kCommand = "day";
    CliOption options[] = {
        {"--lat", false, nullptr}, {"--lon", false, nullptr}, {"--tz", false, nullptr}, {"--date", false, nullptr},
        {"--town", false, nullptr},
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, kCommand)) return kUsageError;

    double latitude = 0.0, longitude = 0.0, zone = 0.0;
    ShippedTown town;
    if (!RequirePlaceOptions(options, count, kDovenarCliName, kCommand, &latitude, &longitude, &town) ||
        !RequireNumberOption(options, count, "--tz", kZoneLimit, kDovenarCliName, kCommand, &zone))
        return kUsageError;

    const char* dateText = OptionValue(options, count, "--date");
    int year = 0, month = 0, day = 0;
    if (dateText == nullptr) {
        TodayAtOffset(zone, &year, &month, &day);
    } else if (!ParseDateArg(dateText, &year, &month, &day)) {
        char message[kQuotedArgSize + 200];
        char quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "--date %s is not an existing date YYYY-MM-DD", QuoteArg(dateText, quoted, sizeof quoted));
        return UsageError(kDovenarCliName, kCommand, message);
    }

    PrayerParameters parameters;
    FillReportPrayerParameters(latitude, longitude, zone, &parameters);
    PrayerTimesOfDay times = {};
    ComputePrayerTimes(year, month, day, &parameters, &times);

    struct Slot { const char* name; double value; } slots[] = {
        {"fajr", times.fajr}, {"shorooq", times.shorooq}, {"dhuhr", times.dhuhr},
        {"asr", times.asr}, {"maghrib", times.maghrib}, {"isha", times.isha},
        {"fajrVariant", times.fajrVariant}, {"ishaVariant", times.ishaVariant},
        {"morningAltitudeTime", times.morningAltitudeTime},
    };
    for (const Slot& slot : slots) std::printf("%s %.17g\n", slot.name, slot.value);
    return 0;
}
