#include "common/zone_rule.h"

#include "engine/gregorian_calendar.h"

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
