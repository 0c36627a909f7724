#include "dovenar/report/iqamah.h"

#include "common/time_zone.h"
#include "common/zone_rule.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static const int kMinutesPerHour = 60;
static const std::int64_t kSecondsPerMinute = 60;
static const std::int64_t kSecondsPerDay = 86400;
static const int kHalfDayMinutes = 12 * 60;
static const int kFriday = 5;
static const int kSunriseSlot = 1;
// The prayers that may have a congregation time, by the names of the times.
static const int kCongregationSlots[] = {0, 2, 3, 4, 5};

void SetNoIqamahRules(IqamahRules* rules)
{
    std::memset(rules, 0, sizeof *rules);
    for (int i = 0; i < kTimesPerDay; ++i) {
        rules->prayers[i].kind = kIqamahNone;
        rules->prayers[i].notBeforeMinutes = -1;
    }
    rules->roundMinutes = 1;
}

bool HasIqamahRules(const IqamahRules& rules)
{
    for (int i = 0; i < kTimesPerDay; ++i)
        if (rules.prayers[i].kind != kIqamahNone) return true;
    return rules.jumuahCount > 0;
}

bool IsIqamahRounding(long minutes)
{
    return minutes >= 1 && minutes <= kMinutesPerHour && kMinutesPerHour % minutes == 0;
}

// "HH:MM" (hours 0..23, two-digit minutes) at *text, moving past it.
static bool ReadClock(const char** text, int* minuteOfDay)
{
    const char* p = *text;
    char* end;
    if (*p < '0' || *p > '9') return false;
    long hours = std::strtol(p, &end, 10);
    if (end == p || end - p > 2 || *end != ':' || hours > 23) return false;
    p = end + 1;
    if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return false;
    int minutes = (p[0] - '0') * 10 + (p[1] - '0');
    if (minutes > 59) return false;
    *minuteOfDay = (int)hours * kMinutesPerHour + minutes;
    *text = p + 2;
    return true;
}

// A whole number 0..kLongestIqamahDelay at *text, moving past it.
static bool ReadMinutes(const char** text, int* minutes)
{
    const char* p = *text;
    if (*p < '0' || *p > '9') return false;
    char* end;
    long value = std::strtol(p, &end, 10);
    if (end - p > 3 || value > kLongestIqamahDelay) return false;
    *minutes = (int)value;
    *text = end;
    return true;
}

static int SlotOfName(const char* name, std::size_t length)
{
    for (int slot : kCongregationSlots)
        if (std::strlen(kTimeKeys[slot]) == length && std::strncmp(kTimeKeys[slot], name, length) == 0) return slot;
    return -1;
}

static bool Refuse(char* message, std::size_t size, const char* what, const char* near)
{
    std::snprintf(message, size, "%s at '%.40s'", what, near);
    return false;
}

// "M" or "M-M" (1..12, the first not after the last) at *text, moving past it.
static bool ReadMonths(const char** text, int* first, int* last)
{
    char* end;
    const char* p = *text;
    if (*p < '0' || *p > '9') return false;
    long from = std::strtol(p, &end, 10), to = from;
    if (*end == '-') {
        p = end + 1;
        if (*p < '0' || *p > '9') return false;
        to = std::strtol(p, &end, 10);
    }
    if (from < 1 || to > kMonthsPerYear || from > to) return false;
    *first = (int)from;
    *last = (int)to;
    *text = end;
    return true;
}

// The months of a fixed time already read into *rule, at *text ("@1-3"), and the further
// "HH:MM[/N]@M[-M]" after commas, up to the comma before the next prayer: the rule becomes
// a monthly one.
static bool ReadMonthlyTimes(const char** text, IqamahRule* rule, char* message, std::size_t size)
{
    for (int m = 0; m < kMonthsPerYear; ++m) rule->monthMinutes[m] = rule->monthNotBefore[m] = -1;
    int minutes = rule->minutes, notBefore = rule->notBeforeMinutes;
    const char* p = *text;
    while (true) {
        const char* at = p;
        int first, last;
        ++p;   // the '@'
        if (!ReadMonths(&p, &first, &last)) return Refuse(message, size, "expected @MONTH or @MONTH-MONTH (1 to 12)", at);
        for (int m = first - 1; m < last; ++m) {
            if (rule->monthMinutes[m] >= 0) return Refuse(message, size, "a month given twice", at);
            rule->monthMinutes[m] = (std::int16_t)minutes;
            rule->monthNotBefore[m] = (std::int16_t)notBefore;
        }
        if (p[0] != ',' || p[1] < '0' || p[1] > '9') break;
        const char* next = p + 1;
        if (!ReadClock(&next, &minutes)) return Refuse(message, size, "expected HH:MM@MONTHS", p + 1);
        notBefore = -1;
        if (*next == '/') {
            ++next;
            if (!ReadMinutes(&next, &notBefore)) return Refuse(message, size, "expected HH:MM/MINUTES (0 to 180)", p + 1);
        }
        if (*next != '@') return Refuse(message, size, "expected HH:MM@MONTHS", p + 1);
        p = next;
    }
    rule->kind = kIqamahMonthly;
    rule->minutes = 0;
    rule->notBeforeMinutes = -1;
    *text = p;
    return true;
}

bool ParseIqamahRules(const char* text, IqamahRules* rules, char* message, std::size_t size)
{
    IqamahRules read = *rules;
    for (int slot : kCongregationSlots) {
        std::memset(&read.prayers[slot], 0, sizeof read.prayers[slot]);
        read.prayers[slot].kind = kIqamahNone;
        read.prayers[slot].notBeforeMinutes = -1;
    }
    const char* p = text;
    if (*p == '\0') return Refuse(message, size, "no prayer given", p);
    while (true) {
        const char* equals = std::strchr(p, '=');
        if (equals == nullptr) return Refuse(message, size, "expected PRAYER=RULE", p);
        int slot = SlotOfName(p, (std::size_t)(equals - p));
        if (slot < 0) return Refuse(message, size, "not fajr, dhuhr, asr, maghrib or isha", p);
        IqamahRule& rule = read.prayers[slot];
        if (rule.kind != kIqamahNone) return Refuse(message, size, "a prayer given twice", p);
        const char* value = equals + 1;
        if (*value == '+') {
            ++value;
            rule.kind = kIqamahAfter;
            if (!ReadMinutes(&value, &rule.minutes)) return Refuse(message, size, "expected +MINUTES (0 to 180)", equals + 1);
        } else {
            rule.kind = kIqamahFixed;
            if (!ReadClock(&value, &rule.minutes)) return Refuse(message, size, "expected +MINUTES or HH:MM", equals + 1);
            if (*value == '/') {
                ++value;
                if (!ReadMinutes(&value, &rule.notBeforeMinutes))
                    return Refuse(message, size, "expected HH:MM/MINUTES (0 to 180)", equals + 1);
            }
            if (*value == '@' && !ReadMonthlyTimes(&value, &rule, message, size)) return false;
        }
        if (*value == '\0') break;
        if (*value != ',') return Refuse(message, size, "expected a comma", value);
        p = value + 1;
    }
    *rules = read;
    return true;
}

bool ParseJumuahTimes(const char* text, IqamahRules* rules, char* message, std::size_t size)
{
    int count = 0, minutes[kMaxJumuahTimes] = {0, 0, 0};
    const char* p = text;
    while (true) {
        if (count == kMaxJumuahTimes) return Refuse(message, size, "at most three Friday prayers", p);
        if (!ReadClock(&p, &minutes[count])) return Refuse(message, size, "expected HH:MM", p);
        ++count;
        if (*p == '\0') break;
        if (*p != ',') return Refuse(message, size, "expected a comma", p);
        ++p;
    }
    rules->jumuahCount = count;
    std::memcpy(rules->jumuahMinutes, minutes, sizeof minutes);
    return true;
}

// "dhuhr=13:30@1-3,13:00@4-9": months in a row with the same time as one range.
static int AppendMonthlyTimes(const IqamahRule& rule, const char* comma, const char* key, char* text, std::size_t size)
{
    int n = std::snprintf(text, size, "%s%s=", comma, key);
    if (n < 0 || (std::size_t)n >= size) return n;
    std::size_t used = (std::size_t)n;
    bool first = true;
    for (int m = 0; m < kMonthsPerYear;) {
        int from = m, minutes = rule.monthMinutes[m], notBefore = rule.monthNotBefore[m];
        while (m < kMonthsPerYear && rule.monthMinutes[m] == minutes && rule.monthNotBefore[m] == notBefore) ++m;
        if (minutes < 0) continue;
        char after[8] = "", months[8];
        if (notBefore >= 0) std::snprintf(after, sizeof after, "/%d", notBefore);
        if (m - 1 > from) std::snprintf(months, sizeof months, "%d-%d", from + 1, m);
        else std::snprintf(months, sizeof months, "%d", from + 1);
        n = std::snprintf(text + used, size - used, "%s%02d:%02d%s@%s", first ? "" : ",", minutes / kMinutesPerHour,
                          minutes % kMinutesPerHour, after, months);
        first = false;
        if (n < 0 || (std::size_t)n >= size - used) return (int)size;   // cut short
        used += (std::size_t)n;
    }
    return (int)used;
}

void FormatIqamahRules(const IqamahRules& rules, char* text, std::size_t size)
{
    std::size_t used = 0;
    text[0] = '\0';
    for (int slot : kCongregationSlots) {
        const IqamahRule& rule = rules.prayers[slot];
        if (rule.kind == kIqamahNone || used >= size) continue;
        int n;
        if (rule.kind == kIqamahMonthly) {
            n = AppendMonthlyTimes(rule, used ? "," : "", kTimeKeys[slot], text + used, size - used);
        } else if (rule.kind == kIqamahAfter) {
            n = std::snprintf(text + used, size - used, "%s%s=+%d", used ? "," : "", kTimeKeys[slot], rule.minutes);
        } else if (rule.notBeforeMinutes >= 0) {
            n = std::snprintf(text + used, size - used, "%s%s=%02d:%02d/%d", used ? "," : "", kTimeKeys[slot],
                              rule.minutes / kMinutesPerHour, rule.minutes % kMinutesPerHour, rule.notBeforeMinutes);
        } else {
            n = std::snprintf(text + used, size - used, "%s%s=%02d:%02d", used ? "," : "", kTimeKeys[slot],
                              rule.minutes / kMinutesPerHour, rule.minutes % kMinutesPerHour);
        }
        if (n > 0) used += (std::size_t)n;
    }
}

void FormatJumuahTimes(const IqamahRules& rules, char* text, std::size_t size)
{
    std::size_t used = 0;
    text[0] = '\0';
    for (int i = 0; i < rules.jumuahCount && used < size; ++i) {
        int n = std::snprintf(text + used, size - used, "%s%02d:%02d", i ? "," : "",
                              rules.jumuahMinutes[i] / kMinutesPerHour, rules.jumuahMinutes[i] % kMinutesPerHour);
        if (n > 0) used += (std::size_t)n;
    }
}

static std::int32_t OffsetAtInstant(const TimesClock& clock, std::int64_t instant)
{
    if (clock.zone >= 0 && clock.zone < ZoneCount()) return ZoneOffsetAtInstant(clock.zone, instant).offsetMinutes;
    return clock.offsetMinutes;
}

// The instant of a clock time of a civil date (plus whole days) on the clock in force then.
static std::int64_t InstantOfClockTime(const TimesClock& clock, int year, int month, int day, int dayShift,
                                       int minuteOfDay)
{
    std::int64_t days = DaysFromCivil(year, month, day) + dayShift;
    std::int32_t offset = clock.offsetMinutes;
    if (clock.zone >= 0 && clock.zone < ZoneCount()) {
        int y, m, d;
        CivilFromDays(days, &y, &m, &d);
        offset = ZoneOffsetAtLocalTime(clock.zone, y, m, d, minuteOfDay / (double)kMinutesPerHour).offsetMinutes;
    }
    return days * kSecondsPerDay + (minuteOfDay - offset) * kSecondsPerMinute;
}

// An instant's local minute (minutes since 1970 on the clock in force then), rounded up
// to `round` minutes, back to an instant.
static std::int64_t RoundedUp(const TimesClock& clock, std::int64_t instant, int round)
{
    std::int32_t offset = OffsetAtInstant(clock, instant);
    std::int64_t local = instant / kSecondsPerMinute + offset;
    std::int64_t rounded = (local + round - 1) / round * round;
    return instant + (rounded - local) * kSecondsPerMinute;
}

void ComputeIqamahDay(const DayTimes& day, const TimesClock& clock, const IqamahRules& rules, IqamahDay* out)
{
    std::memset(out, 0, sizeof *out);
    int round = IsIqamahRounding(rules.roundMinutes) ? rules.roundMinutes : 1;
    for (int slot = 0; slot < kTimesPerDay; ++slot) {
        const IqamahRule& rule = rules.prayers[slot];
        std::int64_t start;
        if (slot == kSunriseSlot || rule.kind == kIqamahNone || !TimeInstant(day, slot, &start)) continue;
        start -= ((start % kSecondsPerMinute) + kSecondsPerMinute) % kSecondsPerMinute;   // the time as shown
        std::int64_t at;
        if (rule.kind == kIqamahAfter) {
            at = RoundedUp(clock, start + rule.minutes * kSecondsPerMinute, round);
        } else {
            // A fixed time, or this month's of a monthly rule.
            int fixed = rule.minutes, notBefore = rule.notBeforeMinutes;
            if (rule.kind == kIqamahMonthly) {
                if (day.month < 1 || day.month > kMonthsPerYear || rule.monthMinutes[day.month - 1] < 0) continue;
                fixed = rule.monthMinutes[day.month - 1];
                notBefore = rule.monthNotBefore[day.month - 1];
            }
            at = InstantOfClockTime(clock, day.year, day.month, day.day, 0, fixed);
            if (at < start - kHalfDayMinutes * kSecondsPerMinute)
                at = InstantOfClockTime(clock, day.year, day.month, day.day, 1, fixed);
            if (notBefore >= 0) {
                std::int64_t earliest = start + notBefore * kSecondsPerMinute;
                if (at < earliest) at = RoundedUp(clock, earliest, round);
            } else if (at < start) {
                out->refused[slot] = true;
                continue;
            }
        }
        out->has[slot] = true;
        out->instant[slot] = at;
        out->offsetMinutes[slot] = OffsetAtInstant(clock, at);
    }
    if (day.weekday != kFriday) return;
    out->jumuahCount = rules.jumuahCount;
    for (int i = 0; i < rules.jumuahCount; ++i) {
        out->jumuah[i] = InstantOfClockTime(clock, day.year, day.month, day.day, 0, rules.jumuahMinutes[i]);
        out->jumuahOffsetMinutes[i] = OffsetAtInstant(clock, out->jumuah[i]);
    }
}
