// Time zones of the tz database, from our own compact data made at build time from
// Debian's tzdata (never the host's zoneinfo at run time), and the offsets users type.
// An offset is in minutes east of Greenwich (UTC+5:30 = 330). Instants are seconds of
// UTC since 1970-01-01 00:00 (no leap seconds). The data covers at least 1970 to 2100;
// outside it a zone answers with the offset in force at the nearer end.
#ifndef DOVENAR_COMMON_TIME_ZONE_H
#define DOVENAR_COMMON_TIME_ZONE_H

#include <cstddef>
#include <cstdint>

struct ZoneOffset {
    std::int32_t offsetMinutes;  // minutes east of Greenwich, daylight saving included
    bool daylight;               // true while daylight saving (summer time) is in force
};

// The number of canonical zones in the data, and the name of zone index 0 .. count - 1,
// sorted by name ("Africa/Abidjan" first).
int ZoneCount();
const char* ZoneName(int zone);

// The index of the zone of that name, exact case; an old name that the tz database keeps
// as a link ("Asia/Calcutta") gives its canonical zone. -1 when unknown.
int FindZone(const char* name);

// The offset in force at a UTC instant.
ZoneOffset ZoneOffsetAtInstant(int zone, std::int64_t utcSeconds);

// The offset in force at a local wall-clock time of a civil date (hours 0..24 from local
// midnight). A wall time that is skipped or repeated by a clock change takes the offset
// in force just before the change.
ZoneOffset ZoneOffsetAtLocalTime(int zone, int year, int month, int day, double localHours);

// The tzdata version the data was made from ("2024a").
const char* ZoneDataVersion();

// Reads a typed offset: "5", "-3", "5.5", "5:30", "+05:30", "-3:30", "5:45", "+14",
// with or without spaces around it. Decimal numbers only. The result must lie in
// -12:00 .. +14:00 and a minutes part in 0..59; returns false for anything else ("5:75",
// "+15:00", "abc", "0x10"), leaving *minutes as it was.
bool ParseOffsetText(const char* text, std::int32_t* minutes);

// Writes an offset as "+05:30" / "-03:30" / "+00:00" into text (at least 7 bytes).
void FormatOffsetText(std::int32_t minutes, char* text, std::size_t size);

#endif
