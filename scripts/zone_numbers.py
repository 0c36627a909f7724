"""The zones of common/zone_data.bin by name: their numbers, as the programs' ZoneName
and FindZone know them (format in docs/file-formats.md, "Zone data"). Shared by the
generators whose tables name zones by number."""
import os
import struct

ZONE_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common",
                         "zone_data.bin")
ZONE_DATA_HEADER = 44


def read_zone_numbers(fail):
    with open(ZONE_DATA, "rb") as f:
        data = f.read()
    if data[:4] != b"DVTZ":
        fail("%s is no zone data file" % ZONE_DATA)
    counts = struct.unpack_from("<HHHHHHHII", data, 10)
    zones, links, timelines, offsets, rules, runs, lists, changes, names_size = counts
    at = (ZONE_DATA_HEADER + 4 * offsets + 8 * rules + 4 * lists + 4 * runs + 4 * timelines)
    names_at = at + 4 * zones + 4 * links + 5 * changes
    numbers = {}
    for zone in range(zones):
        name_offset = struct.unpack_from("<H", data, at + 4 * zone)[0]
        end = data.index(b"\0", names_at + name_offset)
        numbers[data[names_at + name_offset:end].decode("ascii")] = zone
    return numbers
