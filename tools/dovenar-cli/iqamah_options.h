// The congregation options of day and timetable: --iqamah PRAYER=RULE,...,
// --round-iqamah MINUTES and --jumuah HH:MM,...
#pragma once

#include "common/cli_args.h"
#include "dovenar/report/iqamah.h"

#define IQAMAH_CLI_OPTIONS                                                                               \
    {"--iqamah", false, nullptr}, {"--round-iqamah", false, nullptr}, {"--jumuah", false, nullptr}

// *given tells whether any of them was present. A bad value prints one line on stderr
// and returns false.
bool ReadIqamahOptions(const CliOption* options, int count, const char* command, IqamahRules* rules, bool* given);
