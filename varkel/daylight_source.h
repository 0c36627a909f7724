// Whose daylight-saving rules the companion applies when "Daylight saving time" is
// checked: the zone chosen in its dialog, else the computer's own zone, but only while
// the offset typed is the computer's standard offset (another place's clock does not
// follow this computer's rules); and the line the dialog shows about it. Portable; no
// window code.
#pragma once

#include <cstddef>

enum DaylightSourceKind {
    kDaylightOff = 0,        // the box is not checked: no hour is added
    kDaylightOfSavedZone,    // the rules of `zone`, the zone chosen
    kDaylightOfComputer,     // the rules of the computer's zone for the report's year
    kDaylightWithoutRules,   // checked, but no zone chosen and the offset is not the
                             // computer's: no rules are known, no hour is added
};

struct DaylightSource {
    int kind;   // DaylightSourceKind
    int zone;   // the zone index of common/time_zone.h for kDaylightOfSavedZone, else -1
};

// The source for the box's state, the zone chosen ("" or null for none) and whether the
// offset typed is the computer's standard offset.
DaylightSource ChooseDaylightSource(bool daylightChecked, const char* zoneName, bool offsetIsComputers);

// "Summer time by the rules of Australia/Sydney." / "Summer time by the rules of this
// computer's time zone." / "No summer time hour: the offset is not this computer's.
// Choose the place's zone below." / "No summer time hour."
void FormatDaylightSource(const DaylightSource& source, char* text, std::size_t size);
