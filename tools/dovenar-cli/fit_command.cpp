// dovenar-cli fit: the convention that reproduces a timetable. --times FILE.csv holds one
// row a day, "YYYY-MM-DD,fajr,sunrise,dhuhr,asr,maghrib,isha" with "HH:MM" times on the
// place's clock and a blank where the timetable gives none (a first line that does not
// begin with a digit is a heading). It prints the method found, its options, the
// difference on every day, and as its last line exactly the convention options that give
// those times with "day", "report" and the others.
#include "common/cli_args.h"
#include "common/time_zone.h"
#include "dovenar/report/monthly_report.h"
#include "engine/convention_fit.h"
#include "tools/towns/town_option.h"
#include "tools/dovenar-cli/commands.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

static const char kCommand[] = "fit";
static const int kMostFitDays = 4000;          // ten years of rows
static const long kMostFileBytes = 1 << 20;    // far more than ten years of rows
static const int kFieldsPerRow = 1 + kMinuteTimes;

static const char* const kColumnTitles[kMinuteTimes] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};

static int RefuseFile(const char* path, int line, const char* what)
{
    char message[kQuotedArgSize + 200];
    char quoted[kQuotedArgSize];
    if (line > 0) {
        std::snprintf(message, sizeof message, "--times %s line %d: %s", QuoteArg(path, quoted, sizeof quoted), line,
                      what);
    } else {
        std::snprintf(message, sizeof message, "--times %s: %s", QuoteArg(path, quoted, sizeof quoted), what);
    }
    return UsageError(kDovenarCliName, kCommand, message);
}

// "HH:MM" (H:MM too) to minutes; blank (or only spaces) is NaN.
static bool ReadClockField(const std::string& field, double* minutes)
{
    size_t begin = field.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        *minutes = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    size_t end = field.find_last_not_of(" \t");
    std::string text = field.substr(begin, end - begin + 1);
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != colon && !std::isdigit((unsigned char)text[i])) return false;
    int hours = std::atoi(text.substr(0, colon).c_str()), mins = std::atoi(text.substr(colon + 1).c_str());
    if (hours > 23 || mins > 59) return false;
    *minutes = hours * 60.0 + mins;
    return true;
}

static bool SplitFields(const std::string& line, std::vector<std::string>* fields)
{
    fields->clear();
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        fields->push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return (int)fields->size() == kFieldsPerRow;
}

// The rows of the file, each day on the clock of the place.
static int ReadTimetable(const char* path, const ClockChoice& clock, std::vector<FitDay>* days)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return RefuseFile(path, 0, "cannot be read");
    std::string text;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
        if ((long)text.size() > kMostFileBytes) {
            std::fclose(file);
            return RefuseFile(path, 0, "is larger than 1 MB");
        }
    }
    std::fclose(file);
    int lineNumber = 0;
    size_t start = 0;
    std::vector<std::string> fields;
    while (start < text.size()) {
        size_t newline = text.find('\n', start);
        std::string line = text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        start = newline == std::string::npos ? text.size() : newline + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (lineNumber == 1 && !std::isdigit((unsigned char)line[0])) continue;   // a heading
        if (!SplitFields(line, &fields))
            return RefuseFile(path, lineNumber, "is not DATE,fajr,sunrise,dhuhr,asr,maghrib,isha");
        FitDay day;
        if (!ParseDateArg(fields[0].c_str(), &day.year, &day.month, &day.day))
            return RefuseFile(path, lineNumber, "does not begin with an existing date YYYY-MM-DD");
        for (int i = 0; i < kMinuteTimes; ++i) {
            if (!ReadClockField(fields[1 + i], &day.givenMinutes[i])) {
                char what[96];
                std::snprintf(what, sizeof what, "the %s time is not HH:MM or blank", kColumnTitles[i]);
                return RefuseFile(path, lineNumber, what);
            }
        }
        if ((int)days->size() >= kMostFitDays) return RefuseFile(path, lineNumber, "more than 4000 days");
        day.zoneHours = clock.zone >= 0 ? ZoneDayOffsetHours(clock.zone, day.year, day.month, day.day)
                                        : clock.offsetHours;
        days->push_back(day);
    }
    return 0;
}

static void PrintResult(const std::vector<FitDay>& days, const FitResult& result, const std::vector<int>& differences)
{
    const ConventionChoice& c = result.choice;
    std::printf("Method: %s (%s), Asr %s\n", c.convention->title, c.convention->name, kAsrSchools[c.asrSchool].name);
    if (c.fajrDegrees >= 0.0) std::printf("Fajr: the sun %g degrees below the horizon\n", c.fajrDegrees);
    if (c.ishaMinutes >= 0.0) std::printf("Isha: %g minutes after Maghrib\n", c.ishaMinutes);
    else if (c.ishaDegrees >= 0.0) std::printf("Isha: the sun %g degrees below the horizon\n", c.ishaDegrees);
    std::string adjust;
    for (int i = 0; i < kMinuteTimes; ++i) {
        if (c.adjustMinutes[i] == 0.0) continue;
        char item[32];
        std::snprintf(item, sizeof item, "%s%s %+d", adjust.empty() ? "" : ", ", kColumnTitles[i],
                      (int)c.adjustMinutes[i]);
        adjust += item;
    }
    std::printf("Minutes added: %s\n", adjust.empty() ? "none beyond the method's own" : adjust.c_str());
    std::printf("Rounding: %s\n", c.rounding == kConventionRounding ? "the method's own" : kRoundingNames[c.rounding]);
    std::printf("Difference on each day, computed minus given, in minutes:\n");
    std::printf("date       ");
    for (int i = 0; i < kMinuteTimes; ++i) std::printf(" %7s", kColumnTitles[i]);
    std::printf("\n");
    for (size_t d = 0; d < days.size(); ++d) {
        std::printf("%04d-%02d-%02d", days[d].year, days[d].month, days[d].day);
        for (int i = 0; i < kMinuteTimes; ++i) {
            if (days[d].givenMinutes[i] != days[d].givenMinutes[i]) {
                std::printf(" %7s", "-");
            } else {
                std::printf(" %+7d", differences[d * kMinuteTimes + i]);
            }
        }
        std::printf("\n");
    }
    std::printf("Times compared: %d; on the minute: %d; within a minute: %d; largest difference: %d min\n",
                result.timesCompared, result.timesOnTheMinute, result.timesWithinAMinute, result.largestDifference);
    char options[512];
    ConventionOptionsText(&c, options, sizeof options);
    std::printf("%s\n", options);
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
    std::vector<FitDay> days;
    if (ReadTimetable(path, clock, &days) != 0) return kUsageError;
    FitResult result;
    std::vector<int> differences(days.size() * kMinuteTimes);
    if (!FitConvention(latitude, longitude, days.data(), (int)days.size(), &result, differences.data())) {
        char message[96];
        std::snprintf(message, sizeof message, "--times gives fewer than %d days", kLeastFitDays);
        return UsageError(kDovenarCliName, kCommand, message);
    }
    PrintResult(days, result, differences);
    return 0;
}
