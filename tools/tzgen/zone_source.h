// What the generator reads of Debian's tzdata: its compiled source file tzdata.zi
// (version, zones, links) and, per zone, a fingerprint of the lines that define it (its
// Zone lines and the Rule lines they name), so that a host with another tzdata version
// can tell which zones did not change.
#ifndef DOVENAR_TOOLS_TZGEN_ZONE_SOURCE_H
#define DOVENAR_TOOLS_TZGEN_ZONE_SOURCE_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

static const char kDefaultZoneinfoDir[] = "/usr/share/zoneinfo";

struct TzdataSource {
    std::string version;                                       // "2025b"
    std::vector<std::string> zones;                            // sorted
    std::vector<std::pair<std::string, std::string>> links;    // (old name, zone), sorted
    std::vector<std::uint64_t> fingerprints;                   // one per zone
};

// Reads DIR/tzdata.zi; false with *error set when it cannot. "Factory", the zone of
// machines not yet set up, is left out: no place keeps its clock.
bool ReadTzdataSource(const std::string& zoneinfoDir, TzdataSource* source, std::string* error);

#endif
