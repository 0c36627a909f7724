// dovenar-cli gregorian HY HM HD: the Gregorian date of a Hijri date of the table,
// printed as "HY HM HD GY GM GD WEEKDAY", the Hijri date as repaired (day 30 of a
// 29-day month is day 1 of the next; day 0, day 31, month 0 and month 13 step into the
// neighbouring month or year). A year outside the table, once repaired, is refused with
// status 1: its Gregorian date would be that of another year.
#include "common/cli_args.h"
#include "engine/hijri_calendar.h"
#include "tools/dovenar-cli/commands.h"

#include <cstdio>

static const int kOutsideTable = 1;
// Wide enough for any repair, narrow enough that stepping a year or month cannot overflow.
static const long kArgumentLimit = 1000000;

int RunGregorianCommand(int argc, char** argv)
{
    if (argc != 4) return UsageError(kDovenarCliName, "gregorian", "expected HY HM HD (see --help)");
    long values[3];
    for (int i = 0; i < 3; ++i) {
        if (!ParseIntegerArg(argv[1 + i], -kArgumentLimit, kArgumentLimit, &values[i])) {
            char message[kQuotedArgSize + 160];
            char quoted[kQuotedArgSize];
            std::snprintf(message, sizeof message, "%s is not a whole number", QuoteArg(argv[1 + i], quoted, sizeof quoted));
            return UsageError(kDovenarCliName, "gregorian", message);
        }
    }
    int hijriYear = (int)values[0], hijriMonth = (int)values[1], hijriDay = (int)values[2];
    int year, month, day, weekday;
    HijriToGregorian(&hijriYear, &hijriMonth, &hijriDay, &year, &month, &day, &weekday);
    if (HijriYearLength(hijriYear) == 0) {
        std::fprintf(stderr, "%s gregorian: %d %d %d is outside the Hijri table (%d to %d AH)\n",
                     kDovenarCliName, hijriYear, hijriMonth, hijriDay, kHijriTableFirstYear,
                     kHijriTableLastYear);
        return kOutsideTable;
    }
    std::printf("%d %d %d %d %d %d %d\n", hijriYear, hijriMonth, hijriDay, year, month, day, weekday);
    return 0;
}
