// A zone's clock as glibc tells it (localtime_r with TZ naming the zone's file), from
// 1970 to the end of the data, as the list of its changes; and the yearly rule that
// stands for its changes after the last irregular one, when one does.
#ifndef DOVENAR_TOOLS_TZGEN_ZONE_TIMELINE_H
#define DOVENAR_TOOLS_TZGEN_ZONE_TIMELINE_H

#include "common/zone_rule.h"

#include <cstdint>
#include <string>
#include <vector>

struct GlibcOffset {
    std::int32_t seconds;  // east of Greenwich
    bool daylight;
};

inline bool operator==(const GlibcOffset& a, const GlibcOffset& b)
{
    return a.seconds == b.seconds && a.daylight == b.daylight;
}
inline bool operator!=(const GlibcOffset& a, const GlibcOffset& b) { return !(a == b); }

struct ClockChange {
    std::int64_t at;  // UTC seconds since 1970: the first second of the new offset
    GlibcOffset to;
};

struct ZoneTimeline {
    GlibcOffset initial;               // in force at the data's first instant
    std::vector<ClockChange> changes;  // in time order
};

// Makes glibc answer for the zone (TZ=":DIR/NAME"); glibc's answer at an instant.
void UseGlibcZone(const std::string& zoneinfoDir, const std::string& zone);
GlibcOffset GlibcOffsetAt(std::int64_t utcSeconds);

// The zone in use's changes between the two instants.
ZoneTimeline ScanGlibcZone(std::int64_t firstInstant, std::int64_t endInstant);

// A yearly rule: change 0, then change 1 (in the order of the rule, not of the year),
// each with the offset it sets.
struct YearlyRule {
    ZoneRuleChange change[2];
    GlibcOffset to[2];
};

// The timeline's years cut into runs: a run of years whose changes one yearly rule makes
// exactly (at least kLeastRuleYears of them), or a run of years whose changes are kept
// as they are. In time order; the first run starts at firstYear.
static const int kLeastRuleYears = 2;
struct YearRun {
    int fromYear;
    bool hasRule;
    YearlyRule rule;
    GlibcOffset start;  // in force at 1 January fromYear 00:00 UTC
};
std::vector<YearRun> CutIntoRuns(const ZoneTimeline& timeline, int firstYear, int lastYear);

#endif
