// The computer's own time zone as Windows reports it, read into what the programs use:
// the offset in minutes east of Greenwich and, when Windows names its zone, the tz
// database zone that the Unicode CLDR table gives for that name. Portable: the Win32
// edge fills a SystemZoneReport from GetDynamicTimeZoneInformation (or
// GetTimeZoneInformation where that is missing) and hands it here.
#ifndef DOVENAR_COMMON_SYSTEM_ZONE_H
#define DOVENAR_COMMON_SYSTEM_ZONE_H

#include <cstddef>
#include <cstdint>

// What GetTimeZoneInformation answered: TIME_ZONE_ID_INVALID, _UNKNOWN (the zone has no
// daylight-saving rule), _STANDARD or _DAYLIGHT.
enum SystemZoneAnswer {
    kSystemZoneInvalid = 0,
    kSystemZoneNoRule,
    kSystemZoneStandard,
    kSystemZoneDaylight,
};

const std::size_t kWindowsZoneKeySize = 128;   // TimeZoneKeyName's 128 characters
const std::size_t kTerritorySize = 3;          // "HR", the user's country, ISO 3166

// The biases are minutes that are added to local time to get universal time
// (UTC+5:30 has bias -330); the daylight and standard biases are added to `bias`.
struct SystemZoneReport {
    int answer;                          // SystemZoneAnswer
    long bias;
    long standardBias;
    long daylightBias;
    char keyName[kWindowsZoneKeySize];   // "India Standard Time" (ASCII), or "" when unknown
    char territory[kTerritorySize];      // the user's country ("HR"), or "" when unknown
};

struct SystemZone {
    std::int32_t offsetMinutes;   // east of Greenwich, in force now (summer time included)
    bool daylight;                // summer time is in force now
    const char* zoneName;         // the tz database zone, or null when Windows names none
                                  // that the table knows
};

// The zone of the report at the instant (UTC seconds); false (leaving *zone as it was)
// when Windows could not say. The zone kept (keptZone, a tz name or null: the zone
// already chosen) is taken when CLDR lists it for the Windows zone, or when its clock
// agrees with Windows' now and half a year away (Windows may name another zone of the
// same rules); else the zone CLDR gives for the user's country, else for the Windows
// zone as a whole. zoneName then points at keptZone or at the table.
bool ReadSystemZone(const SystemZoneReport& report, const char* keptZone, std::int64_t utcSeconds,
                    SystemZone* zone);

// The message shown when ReadSystemZone fails.
extern const char kSystemZoneUnknownMessage[];

// Minutes east of Greenwich of a bias (minutes west): -330 gives 330, 210 gives -210.
std::int32_t OffsetMinutesFromBias(long biasMinutes);

// The same in hours, minutes kept: -330 gives 5.5, 210 gives -3.5, -345 gives 5.75.
double TimeZoneFromBias(long biasMinutes);

// The tz database zone that CLDR's windowsZones table gives for a Windows zone key name
// as a whole ("India Standard Time" -> "Asia/Kolkata"); null for a name it lacks. The
// key name is compared exactly, case included.
const char* TzZoneOfWindowsZone(const char* keyName);

// The same for a territory: the first zone CLDR lists for the key name in that country
// ("Central European Standard Time", "HR" -> "Europe/Zagreb"), else the zone of the
// Windows zone as a whole.
const char* TzZoneOfWindowsZoneIn(const char* keyName, const char* territory);

// Whether CLDR lists the tz zone (canonical name) for the Windows zone in any country.
bool WindowsZoneListsTzZone(const char* keyName, const char* tzName);

#endif
