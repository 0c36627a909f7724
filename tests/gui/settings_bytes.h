// Settings files for the GUI tests, built byte by byte as "varkel.cfg" lays them out:
// latitude and longitude as little-endian doubles, 260 bytes of town name, the zone.
#ifndef DOVENAR_TESTS_GUI_SETTINGS_BYTES_H
#define DOVENAR_TESTS_GUI_SETTINGS_BYTES_H

#include <cstdint>
#include <cstring>
#include <vector>

inline std::vector<unsigned char> SettingsBytes(double latitude, double longitude, const char* town,
                                                std::int32_t zone)
{
    std::vector<unsigned char> bytes(280, 0);
    std::memcpy(&bytes[0], &latitude, 8);  // the test programs run on little-endian x86
    std::memcpy(&bytes[8], &longitude, 8);
    std::memcpy(&bytes[16], town, std::strlen(town));
    std::memcpy(&bytes[276], &zone, 4);
    return bytes;
}

#endif
