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

bool KeepZoneInSettings(const char* zoneName, SettingsBlock* block)
{
    // A name longer than the field is refused whole, never kept cut (as another name).
    if (zoneName != nullptr && std::strlen(zoneName) >= sizeof block->zoneName) return false;
    std::memset(block->zoneName, 0, sizeof block->zoneName);
    if (zoneName != nullptr) std::memcpy(block->zoneName, zoneName, std::strlen(zoneName));
    return true;
}

void ClockOfSettings(const Location& location, const SettingsBlock& block, int* zone, int* offsetMinutes)
{
    *zone = block.zoneName[0] != '\0' ? FindZone(block.zoneName) : -1;
    if (!KeptOffsetMinutes(location, block, offsetMinutes)) *offsetMinutes = location.timeZone * kMinutesPerHour;
}
