// The computer's own time zone, asked of Windows. Entry points that older systems (and
// some Wine versions) lack are looked up at run time: without them the zone has no key
// name.
#ifndef DOVENAR_COMMON_SYSTEM_ZONE_WIN32_H
#define DOVENAR_COMMON_SYSTEM_ZONE_WIN32_H

#include "common/system_zone.h"

// What Windows says of its zone now: GetDynamicTimeZoneInformation where it exists (it
// names the zone), else GetTimeZoneInformation. Always fills *report; its answer is
// kSystemZoneInvalid when Windows could not say.
void QuerySystemZone(SystemZoneReport* report);

// An entry point of kernel32 by name, or null where this Windows lacks it; cast it to
// the entry point's type.
void* Kernel32EntryPoint(const char* name);

// Seconds of UTC since 1970-01-01 now, from the system clock.
long long SystemUtcSeconds();

#endif
