// dovenar-cli gregorian HY HM HD: the Gregorian date of a Hijri date of the table,
// printed as "HY HM HD GY GM GD WEEKDAY", the Hijri date as repaired (day 30 of a
// 29-day month is day 1 of the next; day 0, day 31, month 0 and month 13 step into the
// neighbouring month or year). A year outside the table, once repaired, is refused with
// status 1: its Gregorian date would be that of another year. A repaired date is never
// taken silently: stderr says how it was read. --format iso prints "2027-06-06", --format
// label "Sunday 6 June 2027"; --hijri-adjust N takes the Hijri date as the user's
// adjusted calendar shows it.
#include "common/calendar_names.h"
#include "common/cli_args.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_adjustment.h"
#include "engine/hijri_calendar.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/date_format.h"

#include <cmath>
#include <cstdio>

static const int kOutsideTable = 1;
// Wide enough for any repair, narrow enough that stepping a year or month cannot overflow.
static const long kArgumentLimit = 1000000;

int RunGregorianCommand(int argc, char** argv)
{
    DateOutput output;
    int adjust, count;
    char* words[8];
    if (!ReadDateOptions(argc, argv, "gregorian", &output, &adjust, words, &count)) return kUsageError;
    if (count != 3) return UsageError(kDovenarCliName, "gregorian", "expected HY HM HD (see --help)");
    long values[3];
    for (int i = 0; i < 3; ++i) {
        if (!ParseIntegerArg(words[i], -kArgumentLimit, kArgumentLimit, &values[i])) {
            char message[kQuotedArgSize + 160];
            char quoted[kQuotedArgSize];
            std::snprintf(message, sizeof message, "%s is not a whole number", QuoteArg(words[i], quoted, sizeof quoted));
            return UsageError(kDovenarCliName, "gregorian", message);
        }
    }
    int hijriYear = (int)values[0], hijriMonth = (int)values[1], hijriDay = (int)values[2];
    int year, month, day, weekday;
    HijriToGregorian(&hijriYear, &hijriMonth, &hijriDay, &year, &month, &day, &weekday);
    if (adjust != 0 && HijriYearLength(hijriYear) != 0) {
        // The adjusted calendar shows this date `adjust` days after the table's civil day.
        double n = AdjustedHijriToJulianDay(hijriYear, hijriMonth, hijriDay, adjust);
        JulianDayToGregorian(n - 0.5, &year, &month, &day);
        weekday = DayOfWeek((int)n);
    }
    if (HijriYearLength(hijriYear) == 0) {
        std::fprintf(stderr, "%s gregorian: %d %d %d is outside the Hijri table (%d to %d AH)\n",
                     kDovenarCliName, hijriYear, hijriMonth, hijriDay, kHijriTableFirstYear,
                     kHijriTableLastYear);
        return kOutsideTable;
    }
    if (hijriYear != values[0] || hijriMonth != values[1] || hijriDay != values[2])
        std::fprintf(stderr, "%s gregorian: %04ld-%02ld-%02ld read as %04d-%02d-%02d\n", kDovenarCliName,
                     values[0], values[1], values[2], hijriYear, hijriMonth, hijriDay);
    if (output == kDateIso)
        std::printf("%04d-%02d-%02d\n", year, month, day);
    else if (output == kDateLabel)
        std::printf("%s %d %s %d\n", WeekdayNames[weekday], day, GregorianMonthNames[month], year);
    else
        std::printf("%d %d %d %d %d %d %d\n", hijriYear, hijriMonth, hijriDay, year, month, day, weekday);
    return 0;
}
