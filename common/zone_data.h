// The zone data file (format in docs/file-formats.md, "Zone data"): reading its bytes in
// place and answering from them. The programs answer from the copy compiled into them
// (CompiledZoneData, common/zone_data.bin packed at build time); the generator checks
// what it wrote with the same reader.
#ifndef DOVENAR_COMMON_ZONE_DATA_H
#define DOVENAR_COMMON_ZONE_DATA_H

#include <cstddef>
#include <cstdint>

// The compiled-in copy of common/zone_data.bin, unpacked on first use and kept; null,
// with *size 0, when it cannot be unpacked.
const unsigned char* CompiledZoneData(std::size_t* size);

static const std::size_t kZoneDataHeaderSize = 44;
static const std::size_t kZoneVersionSize = 12;
static const std::uint16_t kZoneDataFormat = 1;
static const std::uint16_t kListedRun = 0x8000;  // a run's reference: its listed changes

// The file's sections, found from its header; pointers into the bytes.
struct ZoneDataView {
    int firstYear, lastYear;
    int zoneCount, linkCount, timelineCount, offsetCount, ruleCount, runCount, listCount;
    std::uint32_t changeCount, namesSize;
    char version[kZoneVersionSize + 1];
    const unsigned char* offsets;      // offsetCount x 4
    const unsigned char* rules;        // ruleCount x 8
    const unsigned char* lists;        // listCount x 4
    const unsigned char* runs;         // runCount x 4
    const unsigned char* timelines;    // timelineCount x 4
    const unsigned char* zones;        // zoneCount x 4
    const unsigned char* links;        // linkCount x 4
    const unsigned char* instants;     // changeCount x 4
    const unsigned char* changeTo;     // changeCount x 1
    const char* names;                 // namesSize
    std::int64_t firstInstant, endInstant;  // the instants the data covers
};

// False when the bytes are not a zone data file of this format or are cut short, or any
// index in them points outside.
bool ReadZoneData(const unsigned char* bytes, std::size_t size, ZoneDataView* view);

// The offset, in seconds east of Greenwich, and the daylight flag in force at a UTC
// instant on a timeline (an instant outside the data takes the nearer end's).
struct ZoneOffsetSeconds {
    std::int32_t seconds;
    bool daylight;
};
ZoneOffsetSeconds TimelineOffsetAtInstant(const ZoneDataView& view, int timeline, std::int64_t utcSeconds);

// The timeline a zone follows, a zone's name, a link's name and the zone it names.
int TimelineOfZone(const ZoneDataView& view, int zone);
const char* ZoneNameIn(const ZoneDataView& view, int zone);
const char* LinkNameIn(const ZoneDataView& view, int link);
int LinkTargetIn(const ZoneDataView& view, int link);

#endif
