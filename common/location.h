// The place in use by the main program: what the options page edits, the report is
// computed for, and the settings file keeps from one run to the next.
#ifndef DOVENAR_COMMON_LOCATION_H
#define DOVENAR_COMMON_LOCATION_H

#include <cstdint>
#include <cstring>

const int kTownNameSize = 260;  // bytes of the name field, NUL included (259 characters)

struct Location {
    double latitude;            // degrees, north positive
    double longitude;           // degrees, east positive
    char townName[kTownNameSize];  // NUL-terminated; bytes after the NUL are kept as they are
    std::int32_t timeZone;      // whole hours east of Greenwich
};

// The place in force until the settings file is read, and when it is missing.
const double kDefaultLatitude = 45.49;
const double kDefaultLongitude = 15.59;
const char kDefaultTownName[] = "Sampletown";
const std::int32_t kDefaultTimeZone = 1;

// Fills every byte of *location: the default place, the name buffer zeroed after its NUL.
inline void SetDefaultLocation(Location* location)
{
    std::memset(location, 0, sizeof *location);
    location->latitude = kDefaultLatitude;
    location->longitude = kDefaultLongitude;
    std::memcpy(location->townName, kDefaultTownName, sizeof kDefaultTownName);
    location->timeZone = kDefaultTimeZone;
}

#endif
