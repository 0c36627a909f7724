// dovenar-cli day: the nine slots of one day's prayer times, one "NAME VALUE" line each,
// VALUE printed with "%.17g" so that other programs can compare the exact doubles; by
// default with the monthly report's parameters, else by the convention options. The
// place is --lat and --lon, or --town; the clock --tz, or --zone (then the day is on that
// zone's clock as the monthly report has it), or the town's zone; the day is --date, else
// today on the place's clock. With --format json: one object with the six times as local
// ISO 8601 date-times.
#include "common/cli_args.h"
#include "common/time_zone.h"
#include "dovenar/report/further_day_times.h"
#include "dovenar/report/monthly_report.h"
#include "dovenar/report/report_parameters.h"
#include "engine/convention_times.h"
#include "engine/gregorian_calendar.h"
#include "engine/prayer_times.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/convention_options.h"
#include "tools/dovenar-cli/further_options.h"
#include "tools/dovenar-cli/iqamah_options.h"
#include "dovenar/report/iqamah_exports.h"

#include <string>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

static const double kSecondsPerHour = 3600.0;
static const long long kSecondsPerDay = 86400;
static const int kMinutesPerHour = 60;
// Times further than this from the date (hours) are not shown as a date-time.
static const double kFarestHours = 24.0 * 366.0;

// "+HH:MM" of an offset in hours east, to the nearest minute.
static void FormatOffset(double hours, char* text, size_t size)
{
    long minutes = std::lround(hours * kMinutesPerHour);
    char sign = minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    std::snprintf(text, size, "%c%02ld:%02ld", sign, minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

// A time of the date (local clock hours, possibly before 0 or after 24) on a clock
// `offsetHours` east, as a quoted ISO 8601 date-time to the nearest second, or null.
static void PrintDateTime(int year, int month, int day, double hours, double offsetHours)
{
    if (!(std::fabs(hours) < kFarestHours)) {
        std::printf("null");
        return;
    }
    char offset[32];
    FormatOffset(offsetHours, offset, sizeof offset);
    long long seconds = std::llround(hours * kSecondsPerHour);
    long long days = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    seconds -= days * kSecondsPerDay;
    int y = year, m = month, d = day + (int)days;
    NormalizeGregorianDate(&y, &m, &d);
    std::printf("\"%04d-%02d-%02dT%02lld:%02lld:%02lld%s\"", y, m, d, seconds / 3600, seconds / 60 % 60,
                seconds % 60, offset);
}

// The object: the date, the place, the zone's name (or the plain offset), the convention
// and the six times, each with the offset of the clock in force at it.
static void PrintJson(int year, int month, int day, double latitude, double longitude, const ClockChoice& clock,
                      double dayOffset, const ConventionChoice* choice, const double* shown, const double* offsets,
                      const FurtherDayTimes* further, const IqamahDay* iqamah)
{
    char zone[80];
    if (clock.zone >= 0) {
        std::snprintf(zone, sizeof zone, "%s", ZoneName(clock.zone));
    } else {
        FormatOffset(dayOffset, zone, sizeof zone);
    }
    std::printf("{\"date\":\"%04d-%02d-%02d\",\"latitude\":%.10g,\"longitude\":%.10g,\"zone\":\"%s\","
                "\"method\":\"%s\",\"asr\":\"%s\",\"highLatitude\":\"%s\",\"times\":{",
                year, month, day, latitude, longitude, zone, choice->convention->name,
                kAsrSchools[choice->asrSchool].name,
                kHighLatitudeRuleNames[EffectiveHighLatitudeRule(choice, latitude)]);
    static const char* const kNames[kAdjustedTimes] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};
    for (int i = 0; i < kAdjustedTimes; ++i) {
        std::printf("%s\"%s\":", i ? "," : "", kNames[i]);
        PrintDateTime(year, month, day, shown[i], offsets[i]);
    }
    if (further != nullptr) {
        for (int i = 0; i < kFurtherTimeCount; ++i) {
            const double hours = further->times[i], offset = further->offsetMinutes[i] / 60.0;
            if (i < kFurtherSingleTimes) {
                std::printf(",\"%s\":", kFurtherTimeKeys[i]);
            } else if ((i - kFurtherSingleTimes) % 2 == 0) {
                std::printf(",\"%s\":{\"start\":", kFurtherWindowKeys[(i - kFurtherSingleTimes) / 2]);
            } else {
                std::printf(",\"end\":");
            }
            PrintDateTime(year, month, day, hours, offset);
            if (i >= kFurtherSingleTimes && (i - kFurtherSingleTimes) % 2 == 1) std::printf("}");
        }
    }
    std::printf("}");
    if (iqamah != nullptr) {
        std::string members;
        AppendIqamahJson(*iqamah, &members);
        std::fputs(members.c_str(), stdout);
    }
    std::printf("}\n");
}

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
    if (dateText == nullptr) {
        TodayOnClock(clock, &year, &month, &day);
    } else if (!ParseDateArg(dateText, &year, &month, &day)) {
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

    double offset = clock.zone >= 0 ? ZoneDayOffsetHours(clock.zone, year, month, day) : clock.offsetHours;
    PrayerTimesOfDay times = {};
    if (conventionGiven) {
        ComputeConventionTimes(year, month, day, latitude, longitude, offset, &choice, &times);
    } else {
        PrayerParameters parameters;
        FillReportPrayerParameters(latitude, longitude, offset, &parameters);
        ComputePrayerTimes(year, month, day, &parameters, &times);
    }

    struct Slot { const char* name; double value; } slots[] = {
        {"fajr", times.fajr}, {"shorooq", times.shorooq}, {"dhuhr", times.dhuhr},
        {"asr", times.asr}, {"maghrib", times.maghrib}, {"isha", times.isha},
        {"fajrVariant", times.fajrVariant}, {"ishaVariant", times.ishaVariant},
        {"morningAltitudeTime", times.morningAltitudeTime},
    };
    // Each time on the clock in force at its moment (only a zone's clock changes).
    const int kSlots = sizeof slots / sizeof slots[0];
    double shown[kSlots], offsets[kSlots];
    for (int i = 0; i < kSlots; ++i) {
        shown[i] = clock.zone >= 0 ? OnZoneClockInForce(clock.zone, year, month, day, offset, slots[i].value)
                                   : slots[i].value;
        offsets[i] = offset + (shown[i] == slots[i].value ? 0.0 : shown[i] - slots[i].value);
    }
    FurtherDayTimes further;
    if (extra) ComputeCommandFurtherTimes(latitude, longitude, clock, conventionGiven ? &choice : nullptr, &rules,
                                          year, month, day, &further);
    DayTimes iqamahDay;
    IqamahDay iqamah;
    if (iqamahGiven) ComputeCommandIqamah(latitude, longitude, clock, conventionGiven ? &choice : nullptr,
                                          iqamahRules, year, month, day, &iqamahDay, &iqamah);
    if (json) {
        PrintJson(year, month, day, latitude, longitude, clock, offset, &choice, shown, offsets,
                  extra ? &further : nullptr, iqamahGiven ? &iqamah : nullptr);
        return 0;
    }
    for (int i = 0; i < kSlots; ++i) std::printf("%s %.17g\n", slots[i].name, shown[i]);
    if (extra)
        for (int i = 0; i < kFurtherTimeCount; ++i) std::printf("%s %.17g\n", kFurtherSlotKeys[i], further.times[i]);
    if (iqamahGiven) {
        // A congregation time in hours of the day on its clock; nan where a fixed time came too early.
        for (int i = 0; i < kTimesPerDay; ++i) {
            if (iqamahRules.prayers[i].kind == kIqamahNone) continue;
            double hours = iqamah.has[i] ? HoursOfDay(iqamahDay, iqamah.instant[i], iqamah.offsetMinutes[i]) : NAN;
            std::printf("%sIqamah %.17g\n", kTimeKeys[i], hours);
        }
        for (int i = 0; i < iqamah.jumuahCount; ++i)
            std::printf("jumuah %.17g\n", HoursOfDay(iqamahDay, iqamah.jumuah[i], iqamah.jumuahOffsetMinutes[i]));
    }
    return 0;
}
