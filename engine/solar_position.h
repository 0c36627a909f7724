// The sun's apparent place at a given moment, for the precise prayer times: declination
// and the equation of time, from the mean elements and the equation of the centre
// (Meeus, "Astronomical Algorithms", 2nd ed., chapter 25, the lower-accuracy method with
// the correction for nutation and aberration; sidereal time after chapter 12). Good to
// about 0.01 degree for centuries around 2000, a few seconds of time.
// Nothing keeps state or allocates.
#pragma once

struct SolarPosition {
    double declination;      // radians
    double equationOfTime;   // hours: the sun's Greenwich hour angle less the mean sun's, / 15 deg
};

// The sun at the moment `julianDay` (a Julian date in universal time; the difference to
// dynamical time, about a minute, moves the sun by well under a second of arc).
void SolarPositionAt(double julianDay, SolarPosition* position);
