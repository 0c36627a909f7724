// dovenar-cli zone ZONE --date YYYY-MM-DD: the zone's offset at 12:00 local time that
// day, "+HH:MM standard" or "+HH:MM daylight"; dovenar-cli zones: every zone's name, one
// a line, sorted.
#include "common/cli_args.h"
#include "common/time_zone.h"
#include "tools/dovenar-cli/commands.h"

#include <cstdio>

// The zone is looked up before the date is read, so when both are wrong only the zone is reported.
int RunZoneCommand(int argc, char** argv)
{
    static const char* const kCommand = "zone";
    static const double kLocalNoon = 12.0;
    // The zone has to come first: "zone --date 2024-03-20" is refused here, since argv[1] starts
    // with a dash. Options are then collected from index 2 on.
    if (argc < 2 || argv[1][0] == '-') return UsageError(kDovenarCliName, kCommand, "a ZONE is required");
    CliOption options[] = {{"--date", false, nullptr}};
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 2, options, count, kDovenarCliName, kCommand)) return kUsageError;
    int zone = FindZone(argv[1]);
    if (zone < 0) {
        // Sized for the longest quoted argument plus the fixed words and the version; snprintf
        // cuts off what would not fit.
        char message[kQuotedArgSize + 80], quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "%s is not a zone of the tz database (tzdata %s)",
                      QuoteArg(argv[1], quoted, sizeof quoted), ZoneDataVersion());
        return UsageError(kDovenarCliName, kCommand, message);
    }
    const char* dateText = OptionValue(options, count, "--date");
    int year = 0, month = 0, day = 0;
    if (dateText == nullptr) return UsageError(kDovenarCliName, kCommand, "--date is required");
    if (!ParseDateArg(dateText, &year, &month, &day)) {
        char message[kQuotedArgSize + 80], quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "--date %s is not an existing date YYYY-MM-DD",
                      QuoteArg(dateText, quoted, sizeof quoted));
        return UsageError(kDovenarCliName, kCommand, message);
    }
    // Clocks usually change at night, so noon gives the offset in force after that day's change.
    // Europe/Berlin on 2024-03-31, which goes forward at 02:00, gives +02:00 daylight.
    ZoneOffset offset = ZoneOffsetAtLocalTime(zone, year, month, day, kLocalNoon);
    char text[16];
    FormatOffsetText(offset.offsetMinutes, text, sizeof text);
    std::printf("%s %s\n", text, offset.daylight ? "daylight" : "standard");
    return 0;
}

int RunZonesCommand(int argc, char** argv)
{
    // argv[0] is the command's own name, so a count above 1 means something was typed after it.
    if (argc > 1) {
        char message[kQuotedArgSize + 40], quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "unexpected argument %s", QuoteArg(argv[1], quoted, sizeof quoted));
        return UsageError(kDovenarCliName, "zones", message);
    }
    // Names come out in index order; the sorted output rests on the order of the zone data, as
    // nothing is sorted here.
    for (int zone = 0; zone < ZoneCount(); ++zone) std::printf("%s\n", ZoneName(zone));
    return 0;
}
