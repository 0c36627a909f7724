#include "varkel/daylight_source.h"

#include "common/messages.h"
#include "common/time_zone.h"

#include <cstdio>

DaylightSource ChooseDaylightSource(bool daylightChecked, const char* zoneName, bool offsetIsComputers)
{
    DaylightSource source = {kDaylightOff, -1};
    if (!daylightChecked) return source;
    int zone = zoneName != nullptr && zoneName[0] != '\0' ? FindZone(zoneName) : -1;
    source.kind = zone >= 0 ? kDaylightOfSavedZone : offsetIsComputers ? kDaylightOfComputer : kDaylightWithoutRules;
    source.zone = zone;
    return source;
}

void FormatDaylightSource(const DaylightSource& source, char* text, std::size_t size)
{
    switch (source.kind) {
    case kDaylightOfSavedZone:
        std::snprintf(text, size, Tr("Summer time by the rules of %s."), ZoneName(source.zone));
        return;
    case kDaylightOfComputer:
        std::snprintf(text, size, "%s", Tr("Summer time by the rules of this computer's time zone."));
        return;
    case kDaylightWithoutRules:
        std::snprintf(text, size, "%s",
                      Tr("No summer time hour: the offset is not this computer's. Choose the place's zone below."));
        return;
    default:
        std::snprintf(text, size, "%s", Tr("No summer time hour."));
        return;
    }
}
