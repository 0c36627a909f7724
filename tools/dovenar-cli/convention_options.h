// The calculation-convention options shared by "day", "report", "today" and the
// timetables: --method, --asr, --high-lat, --high-lat-latitude, --adjust, --elevation,
// --fajr-angle, --isha-angle, --isha-interval, --rounding and --shafaq. Absent options
// leave the classic defaults.
#pragma once

#include "engine/convention_times.h"
#include "common/cli_args.h"

// Their CliOption entries, appended to a command's table by the caller.
#define CONVENTION_CLI_OPTIONS                                                                             \
    {"--method", false, nullptr}, {"--asr", false, nullptr}, {"--high-lat", false, nullptr},               \
        {"--adjust", false, nullptr}, {"--elevation", false, nullptr}, {"--fajr-angle", false, nullptr},   \
        {"--isha-angle", false, nullptr}, {"--isha-interval", false, nullptr},                             \
        {"--rounding", false, nullptr}, {"--shafaq", false, nullptr},                                      \
        {"--high-lat-latitude", false, nullptr}

// Fills *choice from the options; *given tells whether any of them was present. A bad
// value prints one line on stderr naming the argument and returns false.
bool ReadConventionOptions(const CliOption* options, int count, const char* command, ConventionChoice* choice,
                           bool* given);
