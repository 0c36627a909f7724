// Degrees, minutes and seconds of the companion tool: building an angle (or an hour)
// from its parts, splitting a value into whole units and rounded minutes, and the
// conversions between degrees and radians with the tool's own constants.
#pragma once

// d + m/60 + s/3600, evaluated as d + m * (1/60) + s * (1/3600). Serves angles in
// degrees and times in hours alike; negative parts are taken as they come.
double DegreesMinutesSeconds(int d, int m, double s);

// d + m/60, evaluated as d + m * (1/60): the latitude and longitude of the input dialog.
double DegreesMinutes(int d, int m);

// Whole units and rounded minutes of |value|: whole = |value| truncated, minutes =
// ((|value| - whole) * 60 + 0.5) truncated; 60 minutes become 0 and one more whole.
// The sign is dropped; callers print it (or the hemisphere letter) themselves.
// A value beyond the int range, or NaN, gives whole 0 and minutes 0.
void SplitDegreesMinutes(double value, int* whole, int* minutes);

// x degrees in radians: engine/angles.h.
#include "engine/angles.h"

// x radians in degrees: x * 57.29577951308231, the factor the companion's Qiblah line
// has always used (it is not the nearest double to 180/pi, and the printed bearings
// depend on it).
double RadiansToDegrees(double x);
