// A sun for checking the companion's times against, written apart from it: the
// low-precision solar coordinates of the astronomical almanacs (good to about 0.01
// degree for this century), Greenwich mean sidereal time, the transit, and the moments
// at which the sun's centre crosses a given altitude, found by stepping and bisection.
#pragma once

#include <cmath>

namespace reference_sun {

const double kPi = 3.14159265358979323846;
const double kRadian = kPi / 180.0;
const double kJ2000 = 2451545.0;   // Julian date of 2000 January 1, 12h

// Julian date of 0h UT of a Gregorian date.
inline double JulianDateAt0h(int year, int month, int day)
{
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    int a = year / 100;
    int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

// The sun's declination and local hour angle (radians) at Julian date jd (UT) for a
// place at east longitude `eastLongitude` (degrees).
struct SunPlace {
    double declination, hourAngle;
};
inline SunPlace SunAt(double jd, double eastLongitude)
{
    double d = jd - kJ2000;
    double g = (357.529 + 0.98560028 * d) * kRadian;   // mean anomaly
    double q = 280.459 + 0.98564736 * d;               // mean longitude, degrees
    double lambda = (q + 1.915 * std::sin(g) + 0.020 * std::sin(2.0 * g)) * kRadian;
    double epsilon = (23.439 - 0.00000036 * d) * kRadian;
    double rightAscension = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    double siderealDegrees = 18.697374558 * 15.0 + 360.98564736629 * d;   // Greenwich mean sidereal time
    SunPlace place;
    place.declination = std::asin(std::sin(epsilon) * std::sin(lambda));
    place.hourAngle = std::remainder(siderealDegrees * kRadian + eastLongitude * kRadian - rightAscension, 2.0 * kPi);
    return place;
}

// Altitude of the sun's centre, degrees, at Julian date jd (UT) for a place at
// latitude and east longitude (degrees). No refraction: the horizon depressions that
// are looked for include it.
inline double Altitude(double jd, double latitude, double eastLongitude)
{
    SunPlace sun = SunAt(jd, eastLongitude);
    double phi = latitude * kRadian;
    return std::asin(std::sin(phi) * std::sin(sun.declination) +
                     std::cos(phi) * std::cos(sun.declination) * std::cos(sun.hourAngle)) /
           kRadian;
}

// The upper transit nearest to `jd` (within a few hours of it): where the hour angle is
// zero, stepping by the hour angle over the sun's rate against the stars.
inline double Transit(double jd, double eastLongitude)
{
    const double kRadiansPerDay = 2.0 * kPi;   // the hour angle turns once a solar day
    for (int i = 0; i < 5; ++i) jd -= SunAt(jd, eastLongitude).hourAngle / kRadiansPerDay;
    return jd;
}

// The crossings of two altitudes within half a day of a transit: after it when `after`
// (the sun going down), before it otherwise (the sun coming up). A crossing's found is
// false when the sun stays above that altitude over the half day; lowest is the lowest
// altitude met there.
struct Crossing {
    bool found;
    double jd;
};
struct HalfDay {
    Crossing crossings[2];
    double lowest;
};

inline HalfDay FindCrossings(double transit, const double targets[2], bool after, double latitude,
                             double eastLongitude)
{
    const double kStep = 10.0 / 1440.0;   // ten minutes
    const int kSteps = 6 * 12 + 1;        // half a day and a step beyond
    double direction = after ? 1.0 : -1.0;
    HalfDay result = {{{false, 0.0}, {false, 0.0}}, 90.0};
    double previous = transit;
    for (int i = 1; i <= kSteps; ++i) {
        double jd = transit + direction * i * kStep;
        double altitude = Altitude(jd, latitude, eastLongitude);
        if (altitude < result.lowest) result.lowest = altitude;
        for (int k = 0; k < 2; ++k) {
            if (result.crossings[k].found || altitude >= targets[k]) continue;
            double above = previous, below = jd;
            while (std::fabs(below - above) > 1e-6) {   // about 0.1 s
                double middle = 0.5 * (above + below);
                if (Altitude(middle, latitude, eastLongitude) < targets[k])
                    below = middle;
                else
                    above = middle;
            }
            result.crossings[k].found = true;
            result.crossings[k].jd = 0.5 * (above + below);
        }
        previous = jd;
    }
    return result;
}

}  // namespace reference_sun
