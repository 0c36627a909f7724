#include "common/time_zone.h"

#include "common/zone_data.h"
#include "common/zone_rule.h"

#include <cmath>
#include <cstdio>
#include <cstring>

static const std::int64_t kSecondsPerDay = 86400;

// The compiled-in data, read on first use; its bytes are checked by the tests, so a
// failure to read them leaves no zones rather than a crash. Plain statics, not a guarded
// local: a guard would bring the C++ runtime's thread and exception support into the
// small programs, and reading twice gives the same view anyway.
static ZoneDataView DataView;
static int DataState;  // 0 not read yet, 1 read, -1 unreadable

static const ZoneDataView* Data()
{
    if (DataState == 0) {
        std::size_t size = 0;
        const unsigned char* bytes = CompiledZoneData(&size);
        DataState = bytes != nullptr && ReadZoneData(bytes, size, &DataView) ? 1 : -1;
    }
    return DataState > 0 ? &DataView : nullptr;
}

int ZoneCount()
{
    const ZoneDataView* data = Data();
    return data ? data->zoneCount : 0;
}

const char* ZoneName(int zone)
{
    const ZoneDataView* data = Data();
    if (!data || zone < 0 || zone >= data->zoneCount) return "";
    return ZoneNameIn(*data, zone);
}

// Zones and links are each sorted by name (strcmp order).
int FindZone(const char* name)
{
    const ZoneDataView* data = Data();
    if (!data || !name) return -1;
    int low = 0, high = data->zoneCount;
    while (low < high) {
        int mid = low + (high - low) / 2;
        int c = std::strcmp(ZoneNameIn(*data, mid), name);
        if (c == 0) return mid;
        if (c < 0)
            low = mid + 1;
        else
            high = mid;
    }
    low = 0;
    high = data->linkCount;
    while (low < high) {
        int mid = low + (high - low) / 2;
        int c = std::strcmp(LinkNameIn(*data, mid), name);
        if (c == 0) return LinkTargetIn(*data, mid);
        if (c < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return -1;
}

static ZoneOffset ToMinutes(ZoneOffsetSeconds s)
{
    // Offsets since 1970 are whole minutes but for Monrovia's -0:44:30 until 1972, which
    // rounds to the nearer minute away from zero (-45).
    ZoneOffset result;
    result.offsetMinutes = static_cast<std::int32_t>(s.seconds >= 0 ? (s.seconds + 30) / 60 : -((-s.seconds + 30) / 60));
    result.daylight = s.daylight;
    return result;
}

static ZoneOffsetSeconds OffsetSecondsAtInstant(const ZoneDataView& data, int zone, std::int64_t utcSeconds)
{
    return TimelineOffsetAtInstant(data, TimelineOfZone(data, zone), utcSeconds);
}

ZoneOffset ZoneOffsetAtInstant(int zone, std::int64_t utcSeconds)
{
    const ZoneDataView* data = Data();
    if (!data || zone < 0 || zone >= data->zoneCount) {
        ZoneOffset none = {0, false};
        return none;
    }
    return ToMinutes(OffsetSecondsAtInstant(*data, zone, utcSeconds));
}

// A wall time maps to the instants u with u + offset(u) = wall. Clock changes lie more
// than a day apart, so the offsets a day before and a day after are the only two that
// can be in force: the earlier one when its instant maps back (also when both do, a
// repeated hour), else the later one when its instant does, else (a skipped hour) the
// earlier one.
ZoneOffset ZoneOffsetAtLocalTime(int zone, int year, int month, int day, double localHours)
{
    const ZoneDataView* data = Data();
    if (!data || zone < 0 || zone >= data->zoneCount) {
        ZoneOffset none = {0, false};
        return none;
    }
    // Hours outside the day (or not a number) are held to it.
    static const double kHoursPerDay = 24.0;
    double hours = localHours >= 0.0 ? (localHours <= kHoursPerDay ? localHours : kHoursPerDay) : 0.0;
    std::int64_t wall = DaysFromCivil(year, month, day) * kSecondsPerDay +
                        static_cast<std::int64_t>(std::floor(hours * 3600.0 + 0.5));
    ZoneOffsetSeconds before = OffsetSecondsAtInstant(*data, zone, wall - kSecondsPerDay);
    ZoneOffsetSeconds after = OffsetSecondsAtInstant(*data, zone, wall + kSecondsPerDay);
    if (before.seconds == after.seconds && before.daylight == after.daylight) return ToMinutes(before);
    ZoneOffsetSeconds atBefore = OffsetSecondsAtInstant(*data, zone, wall - before.seconds);
    if (atBefore.seconds == before.seconds && atBefore.daylight == before.daylight) return ToMinutes(before);
    ZoneOffsetSeconds atAfter = OffsetSecondsAtInstant(*data, zone, wall - after.seconds);
    if (atAfter.seconds == after.seconds && atAfter.daylight == after.daylight) return ToMinutes(after);
    return ToMinutes(before);
}

const char* ZoneDataVersion()
{
    const ZoneDataView* data = Data();
    return data ? data->version : "";
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool ParseOffsetText(const char* text, std::int32_t* minutes)
{
    static const std::int32_t kWestmostMinutes = -12 * 60;
    static const std::int32_t kEastmostMinutes = 14 * 60;
    static const int kMaxHourDigits = 2;
    static const int kMaxFractionDigits = 6;
    if (!text) return false;
    const char* p = text;
    while (IsBlank(*p)) ++p;
    int sign = 1;
    if (*p == '+' || *p == '-') {
        sign = *p == '-' ? -1 : 1;
        ++p;
    }
    int hours = 0, hourDigits = 0;
    while (IsDigit(*p) && hourDigits < kMaxHourDigits + 1) {
        hours = hours * 10 + (*p - '0');
        ++hourDigits;
        ++p;
    }
    if (hourDigits == 0 || hourDigits > kMaxHourDigits) return false;
    std::int32_t total = hours * 60;
    if (*p == ':') {
        ++p;
        if (!IsDigit(p[0]) || !IsDigit(p[1]) || IsDigit(p[2])) return false;
        int m = (p[0] - '0') * 10 + (p[1] - '0');
        if (m > 59) return false;
        total += m;
        p += 2;
    } else if (*p == '.') {
        // A decimal fraction of an hour: it must come to whole minutes ("5.5", "5.75").
        ++p;
        long numerator = 0, denominator = 1;
        int digits = 0;
        while (IsDigit(*p)) {
            if (++digits > kMaxFractionDigits) return false;
            numerator = numerator * 10 + (*p - '0');
            denominator *= 10;
            ++p;
        }
        if (digits == 0 || (numerator * 60) % denominator != 0) return false;
        total += static_cast<std::int32_t>(numerator * 60 / denominator);
    }
    while (IsBlank(*p)) ++p;
    if (*p != '\0') return false;
    total *= sign;
    if (total < kWestmostMinutes || total > kEastmostMinutes) return false;
    *minutes = total;
    return true;
}

void FormatOffsetText(std::int32_t minutes, char* text, std::size_t size)
{
    if (!text || size == 0) return;
    std::int32_t magnitude = minutes < 0 ? -minutes : minutes;
    std::snprintf(text, size, "%c%02d:%02d", minutes < 0 ? '-' : '+', static_cast<int>(magnitude / 60),
                  static_cast<int>(magnitude % 60));
}
