#include "common/zone_rule.h"

// Civil dates by eras of 400 years (146097 days), years counted from 1 March so that
// the leap day ends the year.
static const std::int64_t kDaysPerEra = 146097;
static const std::int64_t kDaysFrom0000MarchTo1970 = 719468;

std::int64_t DaysFromCivil(int year, int month, int day)
{
    std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yearOfEra = y - era * 400;
    std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kDaysFrom0000MarchTo1970;
}

void CivilFromDays(std::int64_t days, int* year, int* month, int* day)
{
    std::int64_t z = days + kDaysFrom0000MarchTo1970;
    std::int64_t era = (z >= 0 ? z : z - kDaysPerEra + 1) / kDaysPerEra;
    std::int64_t dayOfEra = z - era * kDaysPerEra;
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    *day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    *month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    *year = static_cast<int>(yearOfEra + era * 400 + (*month <= 2 ? 1 : 0));
}

// 1970-01-01 was a Thursday.
static int WeekdayOfDays(std::int64_t days)
{
    static const int kThursday = 4;
    std::int64_t w = (days + kThursday) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

std::int64_t ZoneRuleChangeInstant(const ZoneRuleChange& change, int year, std::int32_t offsetBeforeSeconds)
{
    static const int kLastWeek = 5;
    static const std::int64_t kSecondsPerDay = 86400;
    std::int64_t first = DaysFromCivil(year, change.month, 1);
    std::int64_t day = first + (change.weekday - WeekdayOfDays(first) + 7) % 7 + 7 * (change.week - 1);
    if (change.week == kLastWeek) {
        int nextYear = change.month == 12 ? year + 1 : year;
        int nextMonth = change.month == 12 ? 1 : change.month + 1;
        std::int64_t end = DaysFromCivil(nextYear, nextMonth, 1);
        while (day >= end) day -= 7;
    }
    return day * kSecondsPerDay + change.wallSeconds - offsetBeforeSeconds;
}
