#include "varkel/zone_daylight.h"

#include "common/time_zone.h"
#include "common/zone_rule.h"

static const double kLocalNoon = 12.0;
static const int kSearchDays = 400;  // a standard-time day lies within a year of any day

static void CivilOfDayOfYear(int year, int index, int* month, int* day)
{
    int y = year;
    CivilFromDays(DaysFromCivil(year, 1, 1) + index, &y, month, day);
}

// The zone's standard offset nearest before day `days` (days since 1970), else after it.
static int StandardOffsetNear(int zone, std::int64_t days, int fallback)
{
    for (int direction = -1; direction <= 1; direction += 2) {
        for (int k = 1; k <= kSearchDays; ++k) {
            int y, m, d;
            CivilFromDays(days + direction * k, &y, &m, &d);
            ZoneOffset o = ZoneOffsetAtLocalTime(zone, y, m, d, kLocalNoon);
            if (!o.daylight) return o.offsetMinutes;
        }
    }
    return fallback;
}

void ZoneDaylightHours(int zone, int year, float hours[kCompanionTableDays])
{
    for (int i = 0; i < kCompanionTableDays; ++i) hours[i] = 0.0f;
    if (zone < 0 || zone >= ZoneCount()) return;
    std::int64_t jan1 = DaysFromCivil(year, 1, 1);
    int daysInYear = static_cast<int>(DaysFromCivil(year + 1, 1, 1) - jan1);
    bool knowStandard = false;
    int standard = 0;  // the latest standard offset seen on the days before
    for (int i = 0; i < daysInYear && i < kCompanionTableDays; ++i) {
        int month, day;
        CivilOfDayOfYear(year, i, &month, &day);
        ZoneOffset o = ZoneOffsetAtLocalTime(zone, year, month, day, kLocalNoon);
        if (!o.daylight) {
            knowStandard = true;
            standard = o.offsetMinutes;
            continue;
        }
        if (!knowStandard) {
            standard = StandardOffsetNear(zone, jan1 + i, o.offsetMinutes - 60);
            knowStandard = true;
        }
        hours[i] = static_cast<float>((o.offsetMinutes - standard) / 60.0);
    }
}

// The day of the year (0-based) of a change date, and whether its local noon already
// has the new clock (the change at or before 12:00).
static int ChangeDayOfYear(const WindowsChangeDate& date, int year, bool* byNoon)
{
    static const int kLastWeek = 5;
    std::int64_t jan1 = DaysFromCivil(year, 1, 1);
    std::int64_t day;
    if (date.year != 0) {
        day = DaysFromCivil(year, date.month, date.day);
    } else {
        ZoneRuleChange change;
        change.month = static_cast<std::uint8_t>(date.month);
        change.week = static_cast<std::uint8_t>(date.day < 1 ? 1 : (date.day > kLastWeek ? kLastWeek : date.day));
        change.weekday = static_cast<std::uint8_t>(date.weekday < 0 || date.weekday > 6 ? 0 : date.weekday);
        change.wallSeconds = 0;
        day = ZoneRuleChangeInstant(change, year, 0) / 86400;
    }
    *byNoon = date.hour * 60 + date.minute <= 12 * 60;
    return static_cast<int>(day - jan1);
}

void WindowsRuleDaylightHours(const WindowsDaylightRule& rule, int year, float hours[kCompanionTableDays])
{
    for (int i = 0; i < kCompanionTableDays; ++i) hours[i] = 0.0f;
    if (rule.daylightDate.month < 1 || rule.daylightDate.month > 12 || rule.standardDate.month < 1 ||
        rule.standardDate.month > 12 || rule.daylightBiasMinutes == 0)
        return;
    bool startsByNoon = false, endsByNoon = false;
    int start = ChangeDayOfYear(rule.daylightDate, year, &startsByNoon);
    int end = ChangeDayOfYear(rule.standardDate, year, &endsByNoon);
    if (!startsByNoon) ++start;  // first day with daylight time at noon
    if (!endsByNoon) ++end;      // first day with standard time at noon again
    float amount = static_cast<float>(-rule.daylightBiasMinutes / 60.0);
    int daysInYear = static_cast<int>(DaysFromCivil(year + 1, 1, 1) - DaysFromCivil(year, 1, 1));
    for (int i = 0; i < daysInYear && i < kCompanionTableDays; ++i) {
        bool daylight = start <= end ? (i >= start && i < end) : (i >= start || i < end);
        if (daylight) hours[i] = amount;
    }
}


void ComputeCompanionTimesWithDaylight(const CompanionEngineSettings& settings, int year, int firstDay, int endDay,
                                       const float daylightHours[kCompanionTableDays], CompanionDayTable* table)
{
    CompanionEngineSettings withoutFixedRule = settings;
    withoutFixedRule.daylightSavingSwitch = 0;
    ComputeCompanionTimes(withoutFixedRule, year, firstDay, endDay, table);
    if (firstDay < 0) firstDay = 0;
    if (endDay > kCompanionTableDays) endDay = kCompanionTableDays;
    for (int i = firstDay; i < endDay; ++i) {
        if (daylightHours[i] == 0.0f) continue;
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot) table->entries[i][slot] += daylightHours[i];
    }
}
