// The options of the further times of the day, for day and timetable: --extra to show
// them, and the rules that may be changed.
#pragma once

#include "common/cli_args.h"
#include "engine/convention_times.h"
#include "engine/further_times.h"

#define FURTHER_CLI_OPTIONS                                                                              \
    {"--extra", true, nullptr}, {"--imsak", false, nullptr}, {"--ishraq", false, nullptr},               \
        {"--zawal", false, nullptr}, {"--yellowing", false, nullptr}

// *extra tells whether --extra was given; the rules are the convention's defaults with
// the options' values. A bad value, or a rule without --extra, prints one line on stderr
// and returns false.
bool ReadFurtherOptions(const CliOption* options, int count, const char* command, const ConventionChoice* choice,
                        bool* extra, FurtherTimesRules* rules);

#include "dovenar/report/further_day_times.h"
#include "tools/towns/town_option.h"

// The further times of a date for a place on a command's clock, by the convention (null: classic).
void ComputeCommandFurtherTimes(double latitude, double longitude, const ClockChoice& clock,
                                const ConventionChoice* convention, const FurtherTimesRules* rules, int year,
                                int month, int day, FurtherDayTimes* out);
