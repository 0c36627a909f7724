// Degrees to radians, the one conversion of both engines and their tools. Header only,
// so the companion, which links only the calendar of engine/, has it too.
#pragma once

// x degrees in radians: x * 0.017453292519943295 (the nearest double to pi / 180).
inline double DegreesToRadians(double degrees)
{
    static const double kRadiansPerDegree = 0.017453292519943295;
    return degrees * kRadiansPerDegree;
}
