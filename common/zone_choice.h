// The time-zone chooser of the options page and of the companion, apart from the window
// system: which zones a typed text matches (the list shrinks as the user types), the
// line each zone is listed with, the zone a text names, and the line that says whether
// summer time is in force. Zones are indices of common/time_zone.h. Portable; no window code.
#pragma once

#include <cstddef>
#include <cstdint>

// What a chooser text names besides a zone index.
const int kNoZoneChosen = -1;    // an empty text: the plain offset holds
const int kUnknownZoneText = -2; // a text that names no zone

// Room for a chooser line and for the status line, NUL included.
const std::size_t kZoneItemSize = 96;
const std::size_t kZoneStatusSize = 384;   // a translation in UTF-8 is longer than the English

// The zones a typed text matches, best first, at most `capacity` of them; returns how
// many were written. Case is ignored, a blank equals '_' ("new york" matches
// "America/New_York") and dots and apostrophes are left out. Ranks, each in name order:
// an old name typed exactly ("Asia/Calcutta"); a zone's name, an old name in any case,
// a city of CLDR or of the town list, a country or its code, or an abbreviation in use,
// typed whole ("calcutta", "india", "uk", "gb", "bst"; "ist" lists Kolkata, Dublin and
// Jerusalem); the start of a zone's city; the start of a word of a city or a country
// ("delhi" for New Delhi); the start of a zone's name; any part of it. An empty text
// matches every zone.
int MatchZones(const char* typed, int* zones, int capacity);

// The chooser's line for a zone: its name and the offset in force at the instant (UTC
// seconds since 1970), "Asia/Kolkata (UTC+05:30)".
void FormatZoneItem(int zone, std::int64_t utcSeconds, char* text, std::size_t size);

// The zone a chooser text names: a chooser line, a zone name in any case, an old name,
// a city that only one zone has ("kolkata", "st johns"), or a word of MatchZones typed
// whole that names one zone ("calcutta", "india", "uk", "bst"); blanks around it
// ignored.
// kNoZoneChosen for an empty text, kUnknownZoneText for anything else.
int ZoneOfChooserText(const char* text);

// The status line under the chooser at the instant: "Summer time is in force now
// (UTC+02:00)." / "Standard time now (UTC+01:00); summer time in other months." /
// "No summer time (UTC+05:30)." / for kNoZoneChosen "No zone chosen: the offset above
// holds all month." / for kUnknownZoneText "Type a part of the zone's name and choose it
// from the list."
void FormatZoneStatus(int zone, std::int64_t utcSeconds, char* text, std::size_t size);

// Whether the zone's clock shows the offset (minutes east) at the instant or half a
// year before or after it: London's 0 and 60, Kolkata's 330 only.
bool ZoneUsesOffset(int zone, int offsetMinutes, std::int64_t utcSeconds);

// The status line once one of the zone's own offsets, or a refused text, is typed in the
// offset box while a zone is chosen: the zone's clock still holds, "The clock of Europe/London holds; empty the zone box to use the
// offset all month."
void FormatZoneHoldsStatus(int zone, char* text, std::size_t size);

// The message shown when the chooser's text names no zone.
extern const char kUnknownZoneMessage[];
