// What the companion remembers between runs, in a small text file of its own,
// "varkel-place.txt" in its start-up directory (the main program's "varkel.cfg" is
// never touched by it): the place of the last report made, its time zone, the
// "Daylight saving time" choice, the zone chosen and, when it is not the default, the
// high-latitude rule chosen. Portable; no window code.
//   Varkel place 1
//   town=Sydney
//   latitude=33 52 S
//   longitude=151 12 E
//   time zone=10
//   daylight=1
//   zone=Australia/Sydney
//   high latitude=middle
#pragma once

#include "varkel/companion_location.h"

#include <cstddef>

extern const char kCompanionMemoryFileName[];
const std::size_t kCompanionMemorySize = 512;       // the file's largest size, bytes
const std::size_t kCompanionZoneNameSize = 64;      // a tz database name, NUL included

// The file's text for the place and the zone ("" none); CR LF line ends. Returns the
// length written.
std::size_t FormatCompanionMemory(const CompanionLocationRecord& place, const char* zoneName, char* text,
                                  std::size_t size);

// Reads the text; true when it holds a whole place that the dialog's checks accept
// (then *place and zoneName are set), false for anything else, leaving them alone. An
// unknown line is skipped (a newer version's).
bool ParseCompanionMemory(const char* text, std::size_t length, CompanionLocationRecord* place,
                          char zoneName[kCompanionZoneNameSize]);

// The file at `path` read and parsed as above; false when it is missing or not taken.
bool ReadCompanionMemoryFile(const char* path, CompanionLocationRecord* place, char zoneName[kCompanionZoneNameSize]);
