// The place of a command: --town NAME, looked up in the town list built into the tool,
// or --lat DEG and --lon DEG. Errors are printed as "TOOL COMMAND: ..." on stderr.
#pragma once

#include "common/cli_args.h"
#include "common/town_lookup.h"

#include <cstddef>

// The bytes of dovenar/resources/ptdata.txt as shipped, built into the tools.
extern const char kShippedTownList[];
extern const std::size_t kShippedTownListSize;

// Looks --town's text up; prints the candidates and returns false when it names no
// single town.
bool FindTownOption(const char* typed, const char* tool, const char* command, ShippedTown* town);

// Reads the place: --town (then neither --lat nor --lon may be given) or --lat and --lon.
// *town is the town found, its name "" when the place was given by coordinates. The
// town's zone (town->zone, from the list's fourth field) is for a command that also takes
// a zone: it is the zone when the command's zone options are not given.
bool RequirePlaceOptions(const CliOption* options, int count, const char* tool, const char* command,
                         double* latitude, double* longitude, ShippedTown* town);

// The clock of a command: --zone ZONE, or --tz in the typed offset forms, else the zone
// of the town --town found (the town list's fourth field). No two of them together.
// zone is an index of common/time_zone.h, or -1 with offsetHours the fixed offset.
struct ClockChoice {
    int zone;
    double offsetHours;
};
bool RequireClockOptions(const CliOption* options, int count, const char* tool, const char* command,
                         const ShippedTown& town, ClockChoice* clock);

// Whether the command was given a clock at all (--zone, --tz, or a town with a zone).
bool HasClockOptions(const CliOption* options, int count, const ShippedTown& town);
