// varkel-cli report: the bytes of "ptimes.dat" for the month of --date at a place, as
// the companion tool's "Create Times" writes them, on stdout or into --out FILE. With
// --zone ZONE the daylight saving is that zone's (on the days whose local noon is in
// daylight time) in place of the fixed rule. --town names the place in the report; given
// without --lat and --lon, the town is looked up in the town list and its coordinates
// taken to the nearest minute, as a person would type them into the companion's window.
#include "common/cli_args.h"
#include "common/safe_file.h"
#include "common/time_zone.h"
#include "tools/towns/town_option.h"
#include "tools/varkel-cli/commands.h"
#include "varkel/companion_inputs.h"
#include "varkel/companion_report.h"
#include "varkel/zone_daylight.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

static const char* const kCommand = "report";
static const long kFirstDate = 15821015;   // the calendar's range
static const long kLastDate = 99991231;

// "D:MM" followed by one of two hemisphere letters (either case); *first is 1 for the
// first letter. Degrees and minutes are taken as typed; their ranges are checked later.
static bool ParseAngleArg(const char* text, char firstLetter, char secondLetter, TypedInteger* degrees,
                          TypedInteger* minutes, int* first)
{
    const char* colon = text != nullptr ? std::strchr(text, ':') : nullptr;
    if (colon == nullptr || colon == text) return false;
    std::size_t length = std::strlen(text);
    char letter = (char)std::toupper((unsigned char)text[length - 1]);
    if (letter != firstLetter && letter != secondLetter) return false;
    char degreeText[16], minuteText[16];
    std::size_t degreeLength = (std::size_t)(colon - text);
    std::size_t minuteLength = length - 1 - degreeLength - 1;
    if (degreeLength >= sizeof degreeText || minuteLength == 0 || minuteLength >= sizeof minuteText) return false;
    std::memcpy(degreeText, text, degreeLength);
    degreeText[degreeLength] = '\0';
    std::memcpy(minuteText, colon + 1, minuteLength);
    minuteText[minuteLength] = '\0';
    long d, m;
    if (!ParseIntegerArg(degreeText, -1000000, 1000000, &d)) return false;
    if (!ParseIntegerArg(minuteText, -1000000, 1000000, &m)) return false;
    *degrees = TypedInteger{d, 1};
    *minutes = TypedInteger{m, 1};
    *first = letter == firstLetter ? 1 : 0;
    return true;
}

static const long kMinutesPerDegree = 60;

// Degrees as the window's typed degrees, minutes and hemisphere (*first 1 for north or
// east), to the nearest minute.
static void TypeAngle(double value, TypedInteger* degrees, TypedInteger* minutes, int* first)
{
    long total = std::lround(std::fabs(value) * (double)kMinutesPerDegree);
    *degrees = TypedInteger{total / kMinutesPerDegree, 1};
    *minutes = TypedInteger{total % kMinutesPerDegree, 1};
    *first = value >= 0.0 ? 1 : 0;
}

// The dialog's warning as one line of stderr.
static int InputError(const char* warning)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s", warning);
    for (char* c = line; *c != '\0'; ++c) {
        if (*c == '\n') *c = ' ';
    }
    return UsageError(kVarkelCliName, kCommand, line);
}

int RunCompanionReportCommand(int argc, char** argv)
{
    CliOption options[] = {
        {"--town", false, nullptr}, {"--lat", false, nullptr},   {"--lon", false, nullptr},
        {"--tz", false, nullptr},   {"--date", false, nullptr},  {"--no-dst", true, nullptr},
        {"--out", false, nullptr},  {"--zone", false, nullptr},  {"--high-lat", false, nullptr},
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kVarkelCliName, kCommand)) return kUsageError;
    // --town alone gives the place; with coordinates it only names it.
    bool lookUp = OptionValue(options, count, "--town") != nullptr && OptionValue(options, count, "--lat") == nullptr &&
                  OptionValue(options, count, "--lon") == nullptr;
    for (const char* required : {"--town", "--lat", "--lon", "--tz", "--date"}) {
        bool coordinate = std::strcmp(required, "--lat") == 0 || std::strcmp(required, "--lon") == 0;
        if (OptionValue(options, count, required) == nullptr && !(lookUp && coordinate)) {
            char message[64];
            std::snprintf(message, sizeof message, "%s is required", required);
            return UsageError(kVarkelCliName, kCommand, message);
        }
    }

    // The name becomes one line of the report: no line breaks, CR or ESC, and a name too
    // long for its field is cut where a character ends.
    const char* town = OptionValue(options, count, "--town");
    if (HasControlCharacter(town))
        return UsageError(kVarkelCliName, kCommand, "--town must not hold control characters (line breaks, tabs, ESC)");
    CompanionTypedInputs typed = {};
    if (lookUp) {
        ShippedTown listed;
        if (!FindTownOption(town, kVarkelCliName, kCommand, &listed)) return kUsageError;
        std::size_t length = Utf8PrefixLength(listed.name, sizeof typed.townName - 1);
        std::memcpy(typed.townName, listed.name, length);
        TypeAngle(listed.latitude, &typed.latitudeDegrees, &typed.latitudeMinutes, &typed.north);
        TypeAngle(listed.longitude, &typed.longitudeDegrees, &typed.longitudeMinutes, &typed.east);
    } else {
        std::size_t townLength = Utf8PrefixLength(town, sizeof typed.townName - 1);
        std::memcpy(typed.townName, town, townLength);
        typed.townName[townLength] = '\0';
        if (!ParseAngleArg(OptionValue(options, count, "--lat"), 'N', 'S', &typed.latitudeDegrees,
                           &typed.latitudeMinutes, &typed.north))
            return UsageError(kVarkelCliName, kCommand, "--lat must be D:MM followed by N or S");
        if (!ParseAngleArg(OptionValue(options, count, "--lon"), 'E', 'W', &typed.longitudeDegrees,
                           &typed.longitudeMinutes, &typed.east))
            return UsageError(kVarkelCliName, kCommand, "--lon must be D:MM followed by E or W");
    }
    std::int32_t offsetMinutes = 0;
    if (ParseOffsetText(OptionValue(options, count, "--tz"), &offsetMinutes)) {
        typed.timeZone = offsetMinutes / 60.0;
        typed.timeZoneIsNumber = 1;
    } else {
        typed.timeZoneIsNumber = ParseNumberArg(OptionValue(options, count, "--tz"), &typed.timeZone) ? 1 : 0;
    }
    bool byZone = OptionValue(options, count, "--zone") != nullptr;
    int zone = -1;
    if (byZone && OptionValue(options, count, "--no-dst") != nullptr)
        return UsageError(kVarkelCliName, kCommand, "--zone and --no-dst exclude each other");
    if (byZone && !RequireZoneOption(options, count, "--zone", kVarkelCliName, kCommand, &zone)) return kUsageError;
    typed.daylight = OptionValue(options, count, "--no-dst") == nullptr ? 1 : 0;
    if (!RequireHighLatitudeOption(options, count, kCommand, &typed.highLatitudeChoice)) return kUsageError;

    CompanionDate date;
    if (!ParseDateArg(OptionValue(options, count, "--date"), &date.year, &date.month, &date.day))
        return UsageError(kVarkelCliName, kCommand, "--date must be an existing YYYY-MM-DD");
    long key = date.year * 10000L + date.month * 100L + date.day;
    if (key < kFirstDate || key > kLastDate)
        return UsageError(kVarkelCliName, kCommand, "--date must lie from 1582-10-15 to 9999-12-31");

    CompanionLocationRecord location;
    int problems = CheckCompanionInputs(typed, &location);
    if (problems & kLatitudeProblem) return InputError(kLatitudeWarning);
    if (problems & kLongitudeProblem) return InputError(kLongitudeWarning);
    if (problems & kTimeZoneProblem) return InputError(kTimeZoneWarning);

    static CompanionReportText report;
    if (byZone) {
        static float daylightHours[kCompanionTableDays];
        ZoneDaylightHours(zone, date.year, daylightHours);
        WriteCompanionReportWithDaylight(location, date, daylightHours, &report);
    } else {
        WriteCompanionReport(location, date, &report);
    }
    if (report.overflow) {
        std::fprintf(stderr, "%s %s: the report does not fit its buffer\n", kVarkelCliName, kCommand);
        return 1;
    }
    const char* out = OptionValue(options, count, "--out");
    if (out == nullptr) {
        if (std::fwrite(report.bytes, 1, (std::size_t)report.length, stdout) != (std::size_t)report.length ||
            std::fflush(stdout) != 0) {
            std::fprintf(stderr, "%s %s: cannot write the report to stdout\n", kVarkelCliName, kCommand);
            return 1;
        }
        return 0;
    }
    SafeFileStatus status = ReplaceFileSafely(out, report.bytes, (std::size_t)report.length);
    if (status != kSafeFileWritten) {
        char quoted[kQuotedArgSize];
        std::fprintf(stderr, "%s %s: cannot write %s: %s\n", kVarkelCliName, kCommand,
                     QuoteArg(out, quoted, sizeof quoted), SafeFileStatusText(status));
        return 1;
    }
    return 0;
}
