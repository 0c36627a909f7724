// The sun's daily position and times: declination, meridian transit, sunrise and sunset.
//
// A low-precision solar theory from mean elements (mean longitude, mean anomaly,
// eccentricity, obliquity as polynomials in Julian centuries from 1900 January 0.5),
// Kepler's equation for the eccentric anomaly, and a short series for the equation of
// time. All times are hours on the local clock of the date, from local midnight.
//
// Conventions: proleptic Gregorian dates; longitude and zone are positive WEST of
// Greenwich here (the prayer-time rules pass their east-positive values negated).
// Nothing keeps state or allocates.
#pragma once

// Status of a day on which the sun never climbs to the rising altitude (polar night).
static const int kSunNeverRises = 16;

struct SunTimes {
    double julianDay;     // JD of the civil date at 0h (ends in .5)
    double sunrise;       // clock hours; NaN when the sun does not set (midnight sun)
    double noon;          // clock hours of the meridian transit
    double sunset;        // clock hours; NaN when the sun does not set
    double declination;   // radians
    int status;           // 0, or kSunNeverRises (then sunrise = noon = sunset)
};

// Sun times of a civil date.
//   westLongitude: radians, positive west of Greenwich.
//   latitude:      radians, positive north.
//   zoneWest:      hours, positive west: universal time minus local clock time.
// Fills `sun` and returns sun->julianDay. On a polar-night day the rising hour-angle
// cosine is clamped to 1 and status is kSunNeverRises; on a midnight-sun day sunrise
// and sunset are NaN with status 0 (the caller tells that case by its day length).
double ComputeSunTimes(int year, int month, int day, double westLongitude, double latitude,
                       double zoneWest, SunTimes* sun);

// Eccentric anomaly E (radians) solving E - e sin E = M by Newton's method, for a mean
// anomaly M in radians and an eccentricity 0 <= e < 1. Stops once the residual of a
// pass is at most 1e-9 rad, keeping that pass's update, or after 50 passes (an
// eccentricity outside 0..1 may never converge; its result is then meaningless).
double SolveKepler(double meanAnomaly, double eccentricity);

// An angle in degrees brought into range as by subtracting 360 while it exceeds 360 and
// then adding 360 while it is negative: the result lies in 0..360, and a positive
// multiple of 360 comes out as 360 itself (the same sines and cosines as 0).
double ReduceDegrees(double degrees);
