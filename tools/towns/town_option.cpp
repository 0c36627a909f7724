/*
 * Turns the place and clock options of a command into coordinates and a zone or fixed offset,
 * printing a usage error whenever it returns false. RequirePlaceOptions comes first and fills the
 * ShippedTown, through FindTownOption when --town was typed. That town is then handed to
 * RequireClockOptions or HasClockOptions, which fall back on its zone when neither --zone nor --tz
 * is given. An empty name or zone in it means there is none.
 */
#include "tools/towns/town_option.h"

#include "common/time_zone.h"

#include <cstdio>

static const double kLatitudeLimit = 90.0;    // degrees
static const double kLongitudeLimit = 180.0;  // degrees

bool FindTownOption(const char* typed, const char* tool, const char* command, ShippedTown* town)
{
    if (typed[0] == '\0') {
        UsageError(tool, command, "--town needs a town's name");
        return false;
    }
    // Static, so each call overwrites the last result; what the caller needs is copied into *town
    // before returning.
    static TownLookup lookup;
    LookUpTown(kShippedTownList, kShippedTownListSize, typed, &lookup);
    if (lookup.result == kTownFound) {
        *town = lookup.town;
        return true;
    }
    char quoted[kQuotedArgSize];
    char message[kQuotedArgSize + 100];
    QuoteArg(typed, quoted, sizeof quoted);
    if (lookup.result == kTownAmbiguous)
        std::snprintf(message, sizeof message, "--town %s could name %d towns:", quoted, lookup.candidateCount);
    else if (lookup.candidateCount > 0)
        std::snprintf(message, sizeof message, "--town %s is not in the town list; towns like it:", quoted);
    else
        std::snprintf(message, sizeof message, "--town %s is not in the town list", quoted);
    UsageError(tool, command, message);
    // Only shownCount names are held for printing, while candidateCount is the full number: with
    // 12 candidates and 8 shown, the last line says "and 4 more".
    for (int i = 0; i < lookup.shownCount; ++i) std::fprintf(stderr, "  %s\n", lookup.candidates[i]);
    if (lookup.candidateCount > lookup.shownCount)
        std::fprintf(stderr, "  and %d more\n", lookup.candidateCount - lookup.shownCount);
    return false;
}

bool RequirePlaceOptions(const CliOption* options, int count, const char* tool, const char* command,
                         double* latitude, double* longitude, ShippedTown* town)
{
    // Cleared before anything else, because callers read both after a place given by coordinates,
    // where no town fills them.
    town->name[0] = '\0';
    town->zone[0] = '\0';
    const char* typed = OptionValue(options, count, "--town");
    // The && stops at the first option that fails, so a single error is printed even if both are
    // missing.
    if (typed == nullptr)
        return RequireNumberOption(options, count, "--lat", kLatitudeLimit, tool, command, latitude) &&
               RequireNumberOption(options, count, "--lon", kLongitudeLimit, tool, command, longitude);
    // One coordinate beside --town is already refused, so a town's place is never half replaced.
    if (OptionValue(options, count, "--lat") != nullptr || OptionValue(options, count, "--lon") != nullptr) {
        UsageError(tool, command, "--town and --lat/--lon exclude each other");
        return false;
    }
    if (!FindTownOption(typed, tool, command, town)) return false;
    *latitude = town->latitude;
    *longitude = town->longitude;
    return true;
}

bool HasClockOptions(const CliOption* options, int count, const ShippedTown& town)
{
    return OptionValue(options, count, "--zone") != nullptr || OptionValue(options, count, "--tz") != nullptr ||
           town.zone[0] != '\0';
}

bool RequireClockOptions(const CliOption* options, int count, const char* tool, const char* command,
                         const ShippedTown& town, ClockChoice* clock)
{
    // Index 0 can be a real zone, so -1 marks a fixed offset. The offset branch below relies on
    // this being set already.
    clock->zone = -1;
    clock->offsetHours = 0.0;
    bool byZone = OptionValue(options, count, "--zone") != nullptr;
    bool byOffset = OptionValue(options, count, "--tz") != nullptr;
    if (byZone && byOffset) {
        UsageError(tool, command, "--tz and --zone exclude each other");
        return false;
    }
    if (byZone) return RequireZoneOption(options, count, "--zone", tool, command, &clock->zone);
    // A place without a zone comes here even when --tz is absent, which leaves that case to
    // RequireOffsetOption. An explicit --tz also overrides the town's own zone.
    if (byOffset || town.zone[0] == '\0') return RequireOffsetOption(options, count, "--tz", tool, command, &clock->offsetHours);
    clock->zone = FindZone(town.zone);
    if (clock->zone >= 0) return true;
    // At most 60 characters of the zone are shown, which keeps the sentence around it whole within
    // 160 bytes.
    char message[160];
    std::snprintf(message, sizeof message, "the town list names the zone '%.60s', which is not known; give --zone or --tz",
                  town.zone);
    UsageError(tool, command, message);
    return false;
}
