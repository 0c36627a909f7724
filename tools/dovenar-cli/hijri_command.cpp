// dovenar-cli hijri [YYYY-MM-DD]: the Hijri date of a civil day from the month-length
// table, printed as "YEAR MONTH DAY WEEKDAY" (weekday 0 = Sunday). Without a date: today
// on the local clock. A day outside the table is refused with status 1, a date that does
// not exist with status 2. --format iso prints "1445-09-10", --format label
// "10 RamaDHaan 1445 AH"; --hijri-adjust N shifts the Hijri date by the user's adjustment.
#include "common/calendar_names.h"
#include "common/cli_args.h"
#include "engine/hijri_adjustment.h"
#include "engine/hijri_calendar.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/date_format.h"

#include <cstdio>

static const int kOutsideTable = 1;

int RunHijriCommand(int argc, char** argv)
{
    int year, month, day;
    DateOutput output;
    int adjust, count;
    char* words[9];
    if (!ReadDateOptions(argc, argv, "hijri", &output, &adjust, words + 1, &count)) return kUsageError;
    words[0] = argv[0];
    if (!DateArgumentOrToday(count + 1, words, kLocalClock, kDovenarCliName, "hijri", &year, &month, &day))
        return kUsageError;
    int hijriYear, hijriMonth, hijriDay, weekday;
    if (GregorianToAdjustedHijri(year, month, day, adjust, &hijriYear, &hijriMonth, &hijriDay, &weekday) != 0) {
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
    if (output == kDateIso)
        std::printf("%04d-%02d-%02d\n", hijriYear, hijriMonth, hijriDay);
    else if (output == kDateLabel)
        std::printf("%d %s %d AH\n", hijriDay, HijriMonthNames[hijriMonth], hijriYear);
    else
        std::printf("%d %d %d %d\n", hijriYear, hijriMonth, hijriDay, weekday);
    return 0;
}
