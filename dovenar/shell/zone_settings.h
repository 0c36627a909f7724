// The time zone as the settings keep it: the place record's whole hours (cut toward
// zero, as older versions read them) and, in the settings block, the minutes of an
// offset that is not whole hours and the tz zone chosen. Portable; no window code.
#pragma once

#include "common/settings_block.h"
#include "dovenar/shell/location.h"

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

// The clock the settings name: the zone chosen (an index of common/time_zone.h, -1 for
// none or a name the data does not know) and the offset in minutes east that holds
// without a zone (the block's minutes when they are kept, else the record's hours).
void ClockOfSettings(const Location& location, const SettingsBlock& block, int* zone, int* offsetMinutes);
