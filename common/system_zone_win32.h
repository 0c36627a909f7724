// The computer's own time zone, asked of Windows. Entry points that older systems (and
// some Wine versions) lack are looked up at run time: without them the zone has no key
// name, or the year's rule is the current one.
#ifndef DOVENAR_COMMON_SYSTEM_ZONE_WIN32_H
#define DOVENAR_COMMON_SYSTEM_ZONE_WIN32_H

#include "common/system_zone.h"
#include "common/windows_zone_rule.h"

// What Windows says of its zone now: GetDynamicTimeZoneInformation where it exists (it
// names the zone), else GetTimeZoneInformation. Always fills *report; its answer is
// kSystemZoneInvalid when Windows could not say.
void QuerySystemZone(SystemZoneReport* report);

// The daylight-saving rule of the computer's zone for a year: GetTimeZoneInformationForYear
// where it exists, else the zone's current rule. False when Windows could not say.
bool QuerySystemZoneRule(int year, WindowsZoneRule* rule);

// Seconds of UTC since 1970-01-01 now, from the system clock.
long long SystemUtcSeconds();

#endif
