// dovenar-cli hijri [YYYY-MM-DD]: the Hijri date of a civil day from the month-length
// table, printed as "YEAR MONTH DAY WEEKDAY" (weekday 0 = Sunday). Without a date: today
// on the local clock. A day outside the table is refused with status 1.
#include "common/cli_args.h"
#include "engine/hijri_calendar.h"
#include "tools/dovenar-cli/commands.h"

#include <cstdio>

static const int kOutsideTable = 1;

int RunHijriCommand(int argc, char** argv)
{
    int year, month, day;
    if (!DateArgumentOrToday(argc, argv, kLocalClock, kDovenarCliName, "hijri", &year, &month, &day))
        return kUsageError;
    int hijriYear, hijriMonth, hijriDay, weekday;
    if (GregorianToHijri(year, month, day, &hijriYear, &hijriMonth, &hijriDay, &weekday) != 0) {
        int firstYear, firstMonth, firstDay, lastYear, lastMonth, lastDay, unused;
        HijriMonthStartToGregorian(kHijriTableFirstYear, 1, &firstYear, &firstMonth, &firstDay, &unused);
        int y = kHijriTableLastYear, m = 12, d = HijriMonthLength(y, m);
        HijriToGregorian(&y, &m, &d, &lastYear, &lastMonth, &lastDay, &unused);
        std::fprintf(stderr,
                     "%s hijri: %04d-%02d-%02d is outside the Hijri table "
                     "(%04d-%02d-%02d to %04d-%02d-%02d)\n",
                     kDovenarCliName, year, month, day, firstYear, firstMonth, firstDay, lastYear,
                     lastMonth, lastDay);
        return kOutsideTable;
    }
    std::printf("%d %d %d %d\n", hijriYear, hijriMonth, hijriDay, weekday);
    return 0;
}
