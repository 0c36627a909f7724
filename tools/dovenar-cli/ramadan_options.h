// dovenar-cli timetable --ramadan YEAR [--gregorian-year]: the Ramadan timetable of a
// Hijri year (or of the Ramadan that begins in a Gregorian year) in the timetable's
// formats.
#pragma once

#include "common/cli_args.h"
#include "dovenar/report/iqamah.h"
#include "dovenar/report/timetable_files.h"

#define RAMADAN_CLI_OPTIONS {"--ramadan", false, nullptr}, {"--gregorian-year", true, nullptr}

// The formats, numbered as the timetable command numbers them.
enum RamadanFormat { kRamadanHtml, kRamadanCsv, kRamadanJson, kRamadanIcs };

// The place, clock, convention, Hijri adjustment and title come from the timetable's
// request, the congregation rules from its options (null: none); returns the exit status.
int RunRamadanTimetable(const CliOption* options, int count, const TimetableRequest& request, int format,
                        const IqamahRules* iqamah);
