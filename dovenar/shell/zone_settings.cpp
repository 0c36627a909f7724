#include "dovenar/shell/zone_settings.h"

#include "common/time_zone.h"

#include <cstring>

static const int kMinutesPerHour = 60;

void KeepOffsetInSettings(int offsetMinutes, Location* location, SettingsBlock* block)
{
    location->timeZone = offsetMinutes / kMinutesPerHour;   // C++ division cuts toward zero
    block->hasOffsetMinutes = offsetMinutes % kMinutesPerHour != 0;
    block->offsetMinutes = block->hasOffsetMinutes ? offsetMinutes : 0;
}

bool KeptOffsetMinutes(const Location& location, const SettingsBlock& block, int* offsetMinutes)
{
    if (!block.hasOffsetMinutes || block.offsetMinutes / kMinutesPerHour != location.timeZone) return false;
    *offsetMinutes = block.offsetMinutes;
    return true;
}

void KeepZoneInSettings(const char* zoneName, SettingsBlock* block)
{
    std::memset(block->zoneName, 0, sizeof block->zoneName);
    if (zoneName != nullptr) std::strncpy(block->zoneName, zoneName, sizeof block->zoneName - 1);
}

void ClockOfSettings(const Location& location, const SettingsBlock& block, int* zone, int* offsetMinutes)
{
    *zone = block.zoneName[0] != '\0' ? FindZone(block.zoneName) : -1;
    if (!KeptOffsetMinutes(location, block, offsetMinutes)) *offsetMinutes = location.timeZone * kMinutesPerHour;
}
