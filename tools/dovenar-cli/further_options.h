// The options of the further times of the day, for day and timetable: --extra to show
// them, and the rules that may be changed.
#pragma once

#include "common/cli_args.h"
#include "dovenar/report/further_day_times.h"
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

// The further times of a day for a place on a command's clock, by the convention (null:
// classic), from the day's times as ComputeDayTimes gives them (the night's end is the
// next day's).
void ComputeCommandFurtherTimes(double latitude, double longitude, const TimesClock& clock,
                                const ConventionChoice* convention, const FurtherTimesRules* rules,
                                const DayTimes& today, FurtherDayTimes* out);
