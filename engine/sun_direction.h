// Where the sun stands in the sky of a place at a moment: its azimuth and altitude, for
// the compass rose that shows the sun beside the Qiblah. From the sun's apparent place
// (solar_position.h), so good to a few hundredths of a degree.
// Nothing keeps state or allocates.
#pragma once

#include <cstdint>

struct SunDirection {
    double azimuthDegrees;    // from north toward the east, 0..360
    double altitudeDegrees;   // of the sun's centre above the horizon, no refraction
};

// The sun at the UTC instant `utcSeconds` (seconds since 1970-01-01 00:00 UTC) for a
// place at latitude (north positive) and longitude (east positive), degrees.
void SunDirectionAt(std::int64_t utcSeconds, double latitudeDegrees, double longitudeDegrees,
                    SunDirection* direction);
