#include "engine/solar_position.h"

#include "engine/angles.h"
#include "engine/arc_functions.h"

#include <cmath>

static const double kJ2000 = 2451545.0;            // Julian date of 2000 January 1.5
static const double kDaysPerCentury = 36525.0;
static const double kDegreesPerHour = 15.0;
static const double kHalfTurnDegrees = 180.0;
static const double kTurnDegrees = 360.0;

// Geometric mean longitude of the sun, degrees: L0 + L1 T + L2 T^2.
static const double kMeanLongitude0 = 280.46646;
static const double kMeanLongitude1 = 36000.76983;
static const double kMeanLongitude2 = 0.0003032;
// Mean anomaly, degrees: M0 + M1 T + M2 T^2.
static const double kMeanAnomaly0 = 357.52911;
static const double kMeanAnomaly1 = 35999.05029;
static const double kMeanAnomaly2 = -0.0001537;
// Equation of the centre, degrees: (C10 + C11 T + C12 T^2) sin M + (C20 + C21 T) sin 2M + C30 sin 3M.
static const double kCentre10 = 1.914602;
static const double kCentre11 = -0.004817;
static const double kCentre12 = -0.000014;
static const double kCentre20 = 0.019993;
static const double kCentre21 = -0.000101;
static const double kCentre30 = 0.000289;
// Longitude of the moon's ascending node, degrees, and the apparent longitude's
// corrections for aberration and nutation.
static const double kNode0 = 125.04;
static const double kNode1 = -1934.136;
static const double kAberration = -0.00569;
static const double kNutationInLongitude = -0.00478;   // times sin(node)
// Mean obliquity of the ecliptic, degrees (23 deg 26' 21.448" - 46.8150" T - ...), and
// the nutation in obliquity.
static const double kObliquity0 = 23.43929111111111;
static const double kObliquity1 = -0.013004166666666667;
static const double kObliquity2 = -1.6388888888888888e-07;
static const double kObliquity3 = 5.036111111111111e-07;
static const double kNutationInObliquity = 0.00256;   // times cos(node)
// Mean sidereal time at Greenwich, degrees: S0 + S1 (JD - J2000) + S2 T^2 - T^3 / S3.
static const double kSidereal0 = 280.46061837;
static const double kSidereal1 = 360.98564736629;
static const double kSidereal2 = 0.000387933;
static const double kSidereal3 = 38710000.0;
// The mean sun's Greenwich hour angle is 180 deg at 0h UT plus 360 deg a day.

// An angle in degrees brought into -180..180.
static double CentredDegrees(double degrees)
{
    double r = std::fmod(degrees, kTurnDegrees);
    if (r > kHalfTurnDegrees) r -= kTurnDegrees;
    if (r < -kHalfTurnDegrees) r += kTurnDegrees;
    return r;
}

void SolarPositionAt(double julianDay, SolarPosition* position)
{
    double days = julianDay - kJ2000;
    double t = days / kDaysPerCentury;
    double t2 = t * t;

    double meanLongitude = kMeanLongitude0 + kMeanLongitude1 * t + kMeanLongitude2 * t2;
    double m = DegreesToRadians(kMeanAnomaly0 + kMeanAnomaly1 * t + kMeanAnomaly2 * t2);
    double sinM = std::sin(m), cosM = std::cos(m);
    double sin2M = 2.0 * sinM * cosM;
    double sin3M = sinM * (3.0 - 4.0 * sinM * sinM);
    double centre = (kCentre10 + kCentre11 * t + kCentre12 * t2) * sinM + (kCentre20 + kCentre21 * t) * sin2M +
                    kCentre30 * sin3M;
    double node = DegreesToRadians(kNode0 + kNode1 * t);
    double sinNode = std::sin(node), cosNode = std::cos(node);
    double nutationInLongitude = kNutationInLongitude * sinNode;
    double apparentLongitude = DegreesToRadians(meanLongitude + centre + kAberration + nutationInLongitude);
    double obliquity = DegreesToRadians(kObliquity0 + kObliquity1 * t + kObliquity2 * t2 + kObliquity3 * t2 * t +
                                        kNutationInObliquity * cosNode);

    double sinLambda = std::sin(apparentLongitude), cosLambda = std::cos(apparentLongitude);
    double sinEpsilon = std::sin(obliquity), cosEpsilon = std::cos(obliquity);
    double rightAscension = std::atan2(cosEpsilon * sinLambda, cosLambda) / DegreesToRadians(1.0);
    position->declination = ArcSine(sinEpsilon * sinLambda);

    // Apparent sidereal time: the mean one plus the nutation in longitude along the equator.
    double sidereal = kSidereal0 + kSidereal1 * days + kSidereal2 * t2 - t2 * t / kSidereal3 +
                      nutationInLongitude * cosEpsilon;
    double dayFraction = julianDay + 0.5 - std::floor(julianDay + 0.5);
    double meanSunHourAngle = kHalfTurnDegrees + kTurnDegrees * dayFraction;
    position->equationOfTime = CentredDegrees(sidereal - rightAscension - meanSunHourAngle) / kDegreesPerHour;
}
