// Whose daylight-saving rules the companion applies when "DayLight changes - Available"
// is checked: the zone the main program keeps in its settings file when it keeps one
// the zone data knows, else the computer's own zone; and the line the dialog shows
// about it. Portable; no window code.
#pragma once

#include <cstddef>

enum DaylightSourceKind {
    kDaylightOff = 0,        // the box is not checked: no hour is added
    kDaylightOfSavedZone,    // the rules of `zone`, the main program's zone
    kDaylightOfComputer,     // the rules of the computer's zone for the report's year
};

struct DaylightSource {
    int kind;   // DaylightSourceKind
    int zone;   // the zone index of common/time_zone.h for kDaylightOfSavedZone, else -1
};

// The source for the box's state and the zone name the settings file keeps ("" none).
DaylightSource ChooseDaylightSource(bool daylightChecked, const char* savedZoneName);

// "Summer time by the rules of Australia/Sydney, the zone Dovenar keeps." /
// "Summer time by the rules of this computer's time zone." / "No summer time hour."
void FormatDaylightSource(const DaylightSource& source, char* text, std::size_t size);
