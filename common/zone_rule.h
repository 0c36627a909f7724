// The yearly clock changes of a zone after its last irregular one, as the zone data
// stores them: "the n-th (or last) weekday of a month, at a wall-clock time". The rules themselves are read from glibc by
// the generator and checked there against every year they stand for.
#ifndef DOVENAR_COMMON_ZONE_RULE_H
#define DOVENAR_COMMON_ZONE_RULE_H

#include <cstdint>

// One yearly clock change.
struct ZoneRuleChange {
    std::uint8_t month;        // 1..12
    std::uint8_t week;         // 1..4: the n-th such weekday of the month; 5: the last
    std::uint8_t weekday;      // 0 = Sunday .. 6 = Saturday
    std::int32_t wallSeconds;  // wall-clock time before the change, seconds from that
                               // day's midnight (may lie before it or past 24:00)
};

// Days from 1970-01-01 to a civil date and back: engine/gregorian_calendar.h.
#include "engine/gregorian_calendar.h"

// The UTC instant (seconds since 1970) of the change in `year`, the offset before it
// being offsetBeforeSeconds east of Greenwich.
std::int64_t ZoneRuleChangeInstant(const ZoneRuleChange& change, int year, std::int32_t offsetBeforeSeconds);

#endif
