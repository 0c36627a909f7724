// varkel-cli hijri [YYYY-MM-DD]: the companion tool's Hijri date of a civil day, printed
// as "YEAR MONTH DAY WEEKDAY" (weekday 0 = Sunday). Without a date: today in UTC.
#include "common/cli_args.h"
#include "tools/varkel-cli/commands.h"
#include "varkel/moon_hijri_calendar.h"

#include <cstdio>

// The calendar answers from the first Gregorian day to the end of year 9999.
static const long kFirstDate = 15821015;
static const long kLastDate = 99991231;

int RunCompanionHijriCommand(int argc, char** argv)
{
    int year, month, day;
    if (!DateArgumentOrToday(argc, argv, kUniversalClock, kVarkelCliName, "hijri", &year, &month, &day))
        return kUsageError;
    long key = year * 10000L + month * 100L + day;
    if (argc == 2 && (key < kFirstDate || key > kLastDate))
        return UsageError(kVarkelCliName, "hijri", "the date must lie from 1582-10-15 to 9999-12-31");
    HijriDateRecord hijri = GregorianToHijriByMoonPhases(year, month, day);
    std::printf("%d %d %d %d\n", hijri.year, hijri.month, hijri.day, hijri.weekday);
    return 0;
}
