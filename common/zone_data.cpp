#include "common/zone_data.h"

#include "common/zone_rule.h"

#include <cstring>

static const std::size_t kOffsetEntrySize = 4;
static const std::size_t kRuleEntrySize = 8;
static const std::size_t kRunEntrySize = 4;
static const std::size_t kListEntrySize = 4;
static const std::size_t kTimelineEntrySize = 4;
static const std::size_t kNameEntrySize = 4;
static const std::size_t kInstantSize = 4;
static const std::int64_t kSecondsPerDay = 86400;

static std::uint16_t Read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

static std::uint32_t Read32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

static std::int32_t ReadSigned32(const unsigned char* p)
{
    std::uint32_t u = Read32(p);
    std::int32_t s;
    std::memcpy(&s, &u, sizeof s);
    return s;
}

// An offset entry holds seconds east times two, plus one while daylight saving.
static ZoneOffsetSeconds OffsetEntry(const ZoneDataView& view, int index)
{
    std::int32_t packed = ReadSigned32(view.offsets + kOffsetEntrySize * index);
    ZoneOffsetSeconds result;
    result.seconds = (packed - (packed & 1)) / 2;
    result.daylight = (packed & 1) != 0;
    return result;
}

// A rule's change, packed in 32 bits: month (4 bits), week (3), weekday (3), the offset
// it sets (7), the wall time in minutes (13, two's complement), two bits clear.
static ZoneRuleChange RuleChange(const unsigned char* p, int* offsetAfter)
{
    std::uint32_t packed = Read32(p);
    ZoneRuleChange change;
    change.month = static_cast<std::uint8_t>(packed & 0xF);
    change.week = static_cast<std::uint8_t>((packed >> 4) & 0x7);
    change.weekday = static_cast<std::uint8_t>((packed >> 7) & 0x7);
    *offsetAfter = static_cast<int>((packed >> 10) & 0x7F);
    std::int32_t minutes = static_cast<std::int32_t>((packed >> 17) & 0x1FFF);
    if (minutes >= 0x1000) minutes -= 0x2000;
    change.wallSeconds = minutes * 60;
    return change;
}

bool ReadZoneData(const unsigned char* bytes, std::size_t size, ZoneDataView* view)
{
    if (size < kZoneDataHeaderSize || std::memcmp(bytes, "DVTZ", 4) != 0) return false;
    if (Read16(bytes + 4) != kZoneDataFormat) return false;
    ZoneDataView v;
    v.firstYear = Read16(bytes + 6);
    v.lastYear = Read16(bytes + 8);
    v.zoneCount = Read16(bytes + 10);
    v.linkCount = Read16(bytes + 12);
    v.timelineCount = Read16(bytes + 14);
    v.offsetCount = Read16(bytes + 16);
    v.ruleCount = Read16(bytes + 18);
    v.runCount = Read16(bytes + 20);
    v.listCount = Read16(bytes + 22);
    v.changeCount = Read32(bytes + 24);
    v.namesSize = Read32(bytes + 28);
    std::memcpy(v.version, bytes + 32, kZoneVersionSize);
    v.version[kZoneVersionSize] = '\0';

    std::size_t at = kZoneDataHeaderSize;
    v.offsets = bytes + at;
    at += kOffsetEntrySize * v.offsetCount;
    v.rules = bytes + at;
    at += kRuleEntrySize * v.ruleCount;
    v.lists = bytes + at;
    at += kListEntrySize * v.listCount;
    v.runs = bytes + at;
    at += kRunEntrySize * v.runCount;
    v.timelines = bytes + at;
    at += kTimelineEntrySize * v.timelineCount;
    v.zones = bytes + at;
    at += kNameEntrySize * v.zoneCount;
    v.links = bytes + at;
    at += kNameEntrySize * v.linkCount;
    v.instants = bytes + at;
    at += kInstantSize * static_cast<std::size_t>(v.changeCount);
    v.changeTo = bytes + at;
    at += v.changeCount;
    v.names = reinterpret_cast<const char*>(bytes + at);
    at += v.namesSize;
    if (at != size || v.namesSize == 0 || v.names[v.namesSize - 1] != '\0') return false;
    if (v.zoneCount == 0 || v.offsetCount == 0 || v.lastYear < v.firstYear) return false;

    // Offsets lie within a day of Greenwich, and every index points inside, so that
    // answering never reads outside the bytes.
    static const std::int32_t kLargestOffsetSeconds = 86400;
    for (int o = 0; o < v.offsetCount; ++o) {
        std::int32_t seconds = OffsetEntry(v, o).seconds;
        if (seconds > kLargestOffsetSeconds || seconds < -kLargestOffsetSeconds) return false;
    }
    for (std::uint32_t i = 0; i < v.changeCount; ++i)
        if (v.changeTo[i] >= v.offsetCount) return false;
    for (int r = 0; r < v.ruleCount; ++r) {
        const unsigned char* p = v.rules + kRuleEntrySize * r;
        for (int c = 0; c < 2; ++c) {
            int offset = 0;
            ZoneRuleChange change = RuleChange(p + 4 * c, &offset);
            if (Read32(p + 4 * c) >> 30 != 0 || change.month < 1 || change.month > 12 || change.week < 1 ||
                change.week > 5 || change.weekday > 6 || offset >= v.offsetCount)
                return false;
        }
    }
    for (int l = 0; l < v.listCount; ++l) {
        const unsigned char* p = v.lists + kListEntrySize * l;
        std::uint32_t first = Read16(p), count = Read16(p + 2);
        if (first > v.changeCount || count > v.changeCount - first) return false;
    }
    for (int r = 0; r < v.runCount; ++r) {
        const unsigned char* p = v.runs + kRunEntrySize * r;
        std::uint16_t ref = Read16(p + 2);
        bool listed = (ref & kListedRun) != 0;
        int index = ref & ~kListedRun;
        if ((listed ? index >= v.listCount : index >= v.ruleCount) || p[1] >= v.offsetCount ||
            p[0] > v.lastYear - v.firstYear)
            return false;
    }
    for (int t = 0; t < v.timelineCount; ++t) {
        const unsigned char* p = v.timelines + kTimelineEntrySize * t;
        std::uint32_t firstRun = Read16(p), runs = Read16(p + 2);
        if (runs == 0 || firstRun > static_cast<std::uint32_t>(v.runCount) ||
            runs > static_cast<std::uint32_t>(v.runCount) - firstRun)
            return false;
    }
    for (int z = 0; z < v.zoneCount; ++z) {
        const unsigned char* p = v.zones + kNameEntrySize * z;
        if (Read16(p) >= v.namesSize || Read16(p + 2) >= v.timelineCount) return false;
    }
    for (int l = 0; l < v.linkCount; ++l) {
        const unsigned char* p = v.links + kNameEntrySize * l;
        if (Read16(p) >= v.namesSize || Read16(p + 2) >= v.zoneCount) return false;
    }
    v.firstInstant = DaysFromCivil(v.firstYear, 1, 1) * kSecondsPerDay;
    // Through the day after the last year's end, the last local date in every zone.
    v.endInstant = DaysFromCivil(v.lastYear + 1, 1, 2) * kSecondsPerDay;
    *view = v;
    return true;
}

// In a run of years of a yearly rule of two changes, the offset is the one after the
// latest change at or before the instant, which before the year's first change is the
// year's second.
static ZoneOffsetSeconds RuleOffsetAtInstant(const ZoneDataView& view, int rule, std::int64_t t, int year)
{
    const unsigned char* p = view.rules + kRuleEntrySize * rule;
    int after0 = 0, after1 = 0;
    ZoneRuleChange c0 = RuleChange(p, &after0);
    ZoneRuleChange c1 = RuleChange(p + 4, &after1);
    std::int64_t at0 = ZoneRuleChangeInstant(c0, year, OffsetEntry(view, after1).seconds);
    std::int64_t at1 = ZoneRuleChangeInstant(c1, year, OffsetEntry(view, after0).seconds);
    int earlier = at0 <= at1 ? after0 : after1;
    int later = at0 <= at1 ? after1 : after0;
    std::int64_t earlierAt = at0 <= at1 ? at0 : at1;
    std::int64_t laterAt = at0 <= at1 ? at1 : at0;
    if (t >= laterAt) return OffsetEntry(view, later);
    if (t >= earlierAt) return OffsetEntry(view, earlier);
    return OffsetEntry(view, later);
}

static std::int64_t DaysOf(std::int64_t t)
{
    return t >= 0 ? t / kSecondsPerDay : -((-t + kSecondsPerDay - 1) / kSecondsPerDay);
}

// A timeline is a series of runs of years, each either a yearly rule or a run whose
// changes are listed (all listed changes of the timeline in one list, in time order).
// A timeline is a series of runs of years, each either a yearly rule or a list of the
// run's changes.
ZoneOffsetSeconds TimelineOffsetAtInstant(const ZoneDataView& view, int timeline, std::int64_t utcSeconds)
{
    std::int64_t t = utcSeconds;
    if (t < view.firstInstant) t = view.firstInstant;
    if (t >= view.endInstant) t = view.endInstant - 1;
    const unsigned char* p = view.timelines + kTimelineEntrySize * timeline;
    const unsigned char* runs = view.runs + kRunEntrySize * Read16(p);
    int runCount = Read16(p + 2);

    int year, month, day;
    CivilFromDays(DaysOf(t), &year, &month, &day);
    int run = runCount - 1;
    while (run > 0 && view.firstYear + runs[kRunEntrySize * run] > year) --run;
    const unsigned char* r = runs + kRunEntrySize * run;
    std::uint16_t ref = Read16(r + 2);
    if ((ref & kListedRun) == 0) return RuleOffsetAtInstant(view, ref, t, year);

    // The run's changes at or before t (instants are seconds since 1970, t >= 0); none
    // leaves the offset the run starts with.
    const unsigned char* list = view.lists + kListEntrySize * (ref & ~kListedRun);
    std::uint32_t first = Read16(list), count = Read16(list + 2);
    std::uint32_t u = static_cast<std::uint32_t>(t);
    std::uint32_t low = 0, high = count;
    while (low < high) {
        std::uint32_t mid = low + (high - low) / 2;
        if (Read32(view.instants + kInstantSize * (first + mid)) <= u)
            low = mid + 1;
        else
            high = mid;
    }
    if (low == 0) return OffsetEntry(view, r[1]);
    return OffsetEntry(view, view.changeTo[first + low - 1]);
}

int TimelineOfZone(const ZoneDataView& view, int zone) { return Read16(view.zones + kNameEntrySize * zone + 2); }

const char* ZoneNameIn(const ZoneDataView& view, int zone)
{
    return view.names + Read16(view.zones + kNameEntrySize * zone);
}

const char* LinkNameIn(const ZoneDataView& view, int link)
{
    return view.names + Read16(view.links + kNameEntrySize * link);
}

int LinkTargetIn(const ZoneDataView& view, int link) { return Read16(view.links + kNameEntrySize * link + 2); }
