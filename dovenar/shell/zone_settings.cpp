#include "dovenar/shell/zone_settings.h"

#include "common/messages.h"
#include "common/time_zone.h"
#include "dovenar/shell/convention_settings.h"
#include "dovenar/shell/place_input.h"

#include <cmath>
#include <cstdio>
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

// A coordinate as "%g" prints it, "nan" and "inf" spelt out: the C runtimes differ there.
static void SpellCoordinate(double degrees, char* text, std::size_t size)
{
    if (std::isnan(degrees))
        std::snprintf(text, size, "nan");
    else if (std::isinf(degrees))
        std::snprintf(text, size, "%sinf", degrees < 0 ? "-" : "");
    else
        std::snprintf(text, size, "%g", degrees);
}

bool ReadPlaceOfSettings(const Location& location, const SettingsBlock& block, PlaceOfSettings* place,
                         char* problem, std::size_t problemSize)
{
    problem[0] = '\0';
    // Whole hours are checked before they are turned into minutes, so INT_MAX cannot overflow.
    int keptMinutes = 0;
    bool kept = KeptOffsetMinutes(location, block, &keptMinutes);
    char latitude[32], longitude[32];
    SpellCoordinate(location.latitude, latitude, sizeof latitude);
    SpellCoordinate(location.longitude, longitude, sizeof longitude);
    if (!std::isfinite(location.latitude) || std::fabs(location.latitude) > kLatitudeLimitDegrees)
        std::snprintf(problem, problemSize, Tr("the latitude %s is outside -%g..%g degrees"), latitude,
                      kLatitudeLimitDegrees, kLatitudeLimitDegrees);
    else if (!std::isfinite(location.longitude) || std::fabs(location.longitude) > kLongitudeLimitDegrees)
        std::snprintf(problem, problemSize, Tr("the longitude %s is outside -%g..%g degrees"), longitude,
                      kLongitudeLimitDegrees, kLongitudeLimitDegrees);
    else if (location.timeZone < kLowestTimeZoneHours || location.timeZone > kHighestTimeZoneHours)
        std::snprintf(problem, problemSize, Tr("the time zone %d is outside %d..%d hours"), (int)location.timeZone,
                      kLowestTimeZoneHours, kHighestTimeZoneHours);
    else if (kept && (keptMinutes < kLowestTimeZoneHours * kMinutesPerHour ||
                      keptMinutes > kHighestTimeZoneHours * kMinutesPerHour))
        std::snprintf(problem, problemSize, Tr("the time zone of %d minutes is outside %d..%d hours"), keptMinutes,
                      kLowestTimeZoneHours, kHighestTimeZoneHours);
    if (problem[0] != '\0') return false;
    place->latitude = location.latitude;
    place->longitude = location.longitude;
    place->clock.zone = block.zoneName[0] != '\0' ? FindZone(block.zoneName) : -1;
    place->clock.offsetMinutes = kept ? keptMinutes : location.timeZone * kMinutesPerHour;
    ConventionChoiceFromSettings(block, &place->convention);
    place->hijriAdjustDays = block.hijriAdjustDays;
    return true;
}
