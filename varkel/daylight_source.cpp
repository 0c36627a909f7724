#include "varkel/daylight_source.h"

#include "common/time_zone.h"

#include <cstdio>

DaylightSource ChooseDaylightSource(bool daylightChecked, const char* savedZoneName)
{
    DaylightSource source = {kDaylightOff, -1};
    if (!daylightChecked) return source;
    int zone = savedZoneName != nullptr && savedZoneName[0] != '\0' ? FindZone(savedZoneName) : -1;
    source.kind = zone >= 0 ? kDaylightOfSavedZone : kDaylightOfComputer;
    source.zone = zone;
    return source;
}

void FormatDaylightSource(const DaylightSource& source, char* text, std::size_t size)
{
    switch (source.kind) {
    case kDaylightOfSavedZone:
        std::snprintf(text, size, "Summer time by the rules of %s, the zone Dovenar keeps.", ZoneName(source.zone));
        return;
    case kDaylightOfComputer:
        std::snprintf(text, size, "Summer time by the rules of this computer's time zone.");
        return;
    default:
        std::snprintf(text, size, "No summer time hour.");
        return;
    }
}
