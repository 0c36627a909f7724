// dovenar-cli fit: the convention that reproduces a timetable. --times FILE.csv holds one
// row a day, "YYYY-MM-DD,fajr,sunrise,dhuhr,asr,maghrib,isha" with "HH:MM" times on the
// place's clock and a blank where the timetable gives none (dovenar/report/
// mosque_timetable.h). It prints the method found, its options, the difference on every
// day, and as its last line exactly the convention options that give those times with
// "day", "report" and the others.
#include "common/cli_args.h"
#include "common/time_zone.h"
#include "dovenar/report/mosque_timetable.h"
#include "engine/convention_fit.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/commands.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

static const char kCommand[] = "fit";
static const long kMostFileBytes = 1 << 20;   // far more than ten years of rows

static int RefuseFile(const char* path, const std::string& what)
{
    char message[kQuotedArgSize + 200];
    char quoted[kQuotedArgSize];
    std::snprintf(message, sizeof message, "--times %s %s", QuoteArg(path, quoted, sizeof quoted), what.c_str());
    return UsageError(kDovenarCliName, kCommand, message);
}

static bool ReadWholeFile(const char* path, std::string* text, std::string* error)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        *error = "cannot be read";
        return false;
    }
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text->append(buffer, got);
        if ((long)text->size() > kMostFileBytes) {
            std::fclose(file);
            *error = "is larger than 1 MB";
            return false;
        }
    }
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) *error = "cannot be read";
    return !failed;
}

int RunFitCommand(int argc, char** argv)
{
    CliOption options[] = {
        {"--lat", false, nullptr},  {"--lon", false, nullptr},  {"--tz", false, nullptr},
        {"--town", false, nullptr}, {"--zone", false, nullptr}, {"--times", false, nullptr},
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, kCommand)) return kUsageError;
    double latitude = 0.0, longitude = 0.0;
    ShippedTown town;
    ClockChoice clock;
    if (!RequirePlaceOptions(options, count, kDovenarCliName, kCommand, &latitude, &longitude, &town) ||
        !RequireClockOptions(options, count, kDovenarCliName, kCommand, town, &clock))
        return kUsageError;
    const char* path = OptionValue(options, count, "--times");
    if (path == nullptr) return UsageError(kDovenarCliName, kCommand, "--times FILE.csv is required");
    std::string text, error;
    if (!ReadWholeFile(path, &text, &error)) return RefuseFile(path, error);
    TimesClock timesClock = {clock.zone, (std::int32_t)std::lround(clock.offsetHours * 60.0)};
    std::vector<FitDay> days;
    if (!ReadMosqueTimetable(text, timesClock, &days, &error)) return RefuseFile(path, error);
    FitResult result;
    std::vector<int> differences(days.size() * kMinuteTimes);
    FitConvention(latitude, longitude, days.data(), (int)days.size(), &result, differences.data());
    std::fputs(FitReportText(days, result, differences).c_str(), stdout);
    return 0;
}
