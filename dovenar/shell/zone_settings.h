// The time zone as the settings keep it: the place record's whole hours (cut toward
// zero, as older versions read them) and, in the settings block, the minutes of an
// offset that is not whole hours and the tz zone chosen. Portable; no window code.
#pragma once

#include "common/settings_block.h"
#include "dovenar/report/month_times.h"
#include "common/location.h"
#include "engine/convention_times.h"

#include <cstddef>

// Keeps an offset (minutes east of Greenwich): 330 gives hours 5 and minutes 330 in the
// block, -210 gives -3 and -210, 60 gives 1 and no minutes.
void KeepOffsetInSettings(int offsetMinutes, Location* location, SettingsBlock* block);

// The offset with minutes the settings keep: true, with *offsetMinutes, when the block
// holds minutes whose whole hours equal the record's (an older version may have
// changed the record's hours since); false when only the record's hours count.
bool KeptOffsetMinutes(const Location& location, const SettingsBlock& block, int* offsetMinutes);

// Keeps the zone's name (null or "" for none) in the block. A name of more than 63 bytes
// does not fit: refused (false), the block as it was.
bool KeepZoneInSettings(const char* zoneName, SettingsBlock* block);

// What the settings say to compute by: the place, its clock and the convention.
struct PlaceOfSettings {
    double latitude, longitude;   // degrees, north and east positive
    TimesClock clock;             // the zone chosen, else the offset
    ConventionChoice convention;  // the one the block names (classic when none)
    int hijriAdjustDays;          // -2 .. 2
};

// The one reader of the settings for a computation, used by the program (the Today page,
// the reminders, the timetables) and by the command lines. The clock is the zone chosen
// (an index of common/time_zone.h; none for a name the data does not know) and, without
// a zone, the block's minutes while their whole hours equal the record's hours (byte
// 276; an older version may have changed the hours since), else the record's hours.
// False, with *place untouched and `problem` naming the first field at fault ("the
// latitude nan is outside -90..90 degrees"), for a place the options page would refuse:
// a latitude or longitude that is not a number or is out of range, or an offset outside
// -12..+14 hours in the record or the block. Nothing here can overflow.
bool ReadPlaceOfSettings(const Location& location, const SettingsBlock& block, PlaceOfSettings* place,
                         char* problem, std::size_t problemSize);
