// The bytes of the zone data file (format in docs/file-formats.md, "Zone data") for a
// set of zones, their timelines as glibc tells them and their links.
#ifndef DOVENAR_TOOLS_TZGEN_ZONE_DATA_WRITER_H
#define DOVENAR_TOOLS_TZGEN_ZONE_DATA_WRITER_H

#include "tools/tzgen/zone_source.h"
#include "tools/tzgen/zone_timeline.h"

#include <string>
#include <vector>

static const int kZoneDataFirstYear = 1970;
static const int kZoneDataLastYear = 2100;

// False with *error set when the data does not fit the format (more than 255 offsets,
// a name table over 64 KB, ...).
bool WriteZoneData(const TzdataSource& source, const std::vector<ZoneTimeline>& timelines,
                   std::vector<unsigned char>* bytes, std::string* error);

#endif
