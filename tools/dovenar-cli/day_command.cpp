// dovenar-cli day: the nine slots of one day's prayer times with the monthly report's
// parameters, one "NAME VALUE" line each, VALUE printed with "%.17g" so that other
// programs can compare the exact doubles. The place is --lat and --lon, or --town; the
// clock --tz, or --zone (then the day is on that zone's clock as the monthly report has
// it), or the town's zone; the day is --date, else today on the place's clock.
#include "common/cli_args.h"
#include "common/time_zone.h"
#include "dovenar/report/monthly_report.h"
#include "dovenar/report/report_parameters.h"
#include "engine/prayer_times.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/commands.h"

#include <cmath>
#include <cstdio>
#include <ctime>

static const double kSecondsPerHour = 3600.0;

// Today's date on the place's clock: a zone's offset at this instant, or the fixed one.
static void TodayOnClock(const ClockChoice& clock, int* year, int* month, int* day)
{
    std::time_t now = std::time(nullptr);
    double hours = clock.zone >= 0 ? ZoneOffsetAtInstant(clock.zone, (std::int64_t)now).offsetMinutes / 60.0
                                   : clock.offsetHours;
    std::time_t shifted = now + (std::time_t)std::lround(hours * kSecondsPerHour);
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
        {"--town", false, nullptr}, {"--zone", false, nullptr},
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
    if (dateText == nullptr) {
        TodayOnClock(clock, &year, &month, &day);
    } else if (!ParseDateArg(dateText, &year, &month, &day)) {
        char message[kQuotedArgSize + 200];
        char quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "--date %s is not an existing date YYYY-MM-DD", QuoteArg(dateText, quoted, sizeof quoted));
        return UsageError(kDovenarCliName, kCommand, message);
    }

    double offset = clock.zone >= 0 ? ZoneDayOffsetHours(clock.zone, year, month, day) : clock.offsetHours;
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
        double value =
            clock.zone >= 0 ? OnZoneClockInForce(clock.zone, year, month, day, offset, slot.value) : slot.value;
        std::printf("%s %.17g\n", slot.name, value);
    }
    return 0;
}
