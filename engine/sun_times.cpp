#include "engine/sun_times.h"

#include "engine/angles.h"
#include "engine/arc_functions.h"
#include "engine/gregorian_calendar.h"

#include <cmath>

static const double kRadiansToHours = 3.819718634205488;        // 12 / pi, hour angle to hours
static const double kDaysPerHour = 0.041666666666666664;        // 1 / 24
static const double kCenturiesPerDay = 2.7378507871321012e-05;  // 1 / 36525
static const double kDegreesPerTurn = 360.0;

// Solving Kepler's equation: the residual (radians) below which a pass is the last, and
// the most passes made. The earth's eccentricity (about 0.0167) needs three or four;
// the limit only stops a date or zone so far out that the eccentricity polynomial
// leaves 0..1, where Newton's method need not converge at all.
static const double kKeplerTolerance = 1e-9;
static const int kKeplerPasses = 50;

double SolveKepler(double meanAnomaly, double eccentricity)
{
    double e = meanAnomaly;
    double residual;
    int passes = 0;
    do {
        residual = e - eccentricity * std::sin(e) - meanAnomaly;
        e = e - residual / (1.0 - eccentricity * std::cos(e));
    } while (std::fabs(residual) > kKeplerTolerance && ++passes < kKeplerPasses);
    return e;
}

// The steps of 360 are taken all at once: every single step would be exact (an integer
// taken from a larger number that lands at a smaller size needs no rounding), so
// x - 360k comes out the same as fmod gives it, without some hundred subtractions a day.
double ReduceDegrees(double degrees)
{
    if (degrees > kDegreesPerTurn) {
        double r = std::fmod(degrees, kDegreesPerTurn);
        return r == 0.0 ? kDegreesPerTurn : r;
    }
    if (degrees < 0.0) {
        double r = std::fmod(degrees, kDegreesPerTurn);
        return r < 0.0 ? r + kDegreesPerTurn : 0.0;
    }
    return degrees;
}

static const double kEpochJulianDay = 2415020.0;
// Mean longitude, degrees: L0 + L1 T + L2 T^2.
static const double kMeanLongitude0 = 279.6966778;
static const double kMeanLongitude1 = 36000.76892;
static const double kMeanLongitude2 = 0.0003025;
// Mean anomaly, degrees: M0 + M1 T + M2 T^2 + M3 T^3.
static const double kMeanAnomaly0 = 358.47583;
static const double kMeanAnomaly1 = 35999.04975;
static const double kMeanAnomaly2 = -0.00015;
static const double kMeanAnomaly3 = -0.0000033;
// Eccentricity of the earth's orbit: e0 + e1 T + e2 T^2.
static const double kEccentricity0 = 0.01675104;
static const double kEccentricity1 = -0.0000418;
static const double kEccentricity2 = -0.000000126;
// Obliquity of the ecliptic, degrees, used only by the equation of time.
static const double kObliquity0 = 23.452294;
static const double kObliquity1 = -0.0130125;
static const double kObliquity2 = -0.00000164;
static const double kObliquity3 = 0.000000503;
// Fixed obliquity for the declination, radians (23.4418833 degrees).
static const double kDeclinationObliquity = 0.409138046482128;
// The sun's centre at sunrise and sunset: 34' of refraction and 16' of semidiameter,
// -50' written to six places, radians (-0.833333 deg). The height widening of the
// prayer times measures from its own -0.83333 deg (see prayer_times.cpp).
static const double kRisingAltitude = -0.014544404615521906;
static const double kNoonHour = 12.0;

double ComputeSunTimes(int year, int month, int day, double westLongitude, double latitude,
                       double zoneWest, SunTimes* sun)
{
    sun->status = 0;
    double jd = GregorianToJulianDay(year, month, (double)day);
    sun->julianDay = jd;

    // Universal time of local midnight, in centuries from the epoch.
    double t = (jd + zoneWest * kDaysPerHour - kEpochJulianDay) * kCenturiesPerDay;
    double t2 = t * t;
    double t3 = t2 * t;

    double meanLongitude = ReduceDegrees(kMeanLongitude0 + kMeanLongitude1 * t + kMeanLongitude2 * t2);
    double meanAnomaly = ReduceDegrees(kMeanAnomaly0 + kMeanAnomaly1 * t + kMeanAnomaly2 * t2 +
                                       kMeanAnomaly3 * t3);
    double e = kEccentricity0 + kEccentricity1 * t + kEccentricity2 * t2;
    double obliquity = kObliquity0 + kObliquity1 * t + kObliquity2 * t2 + kObliquity3 * t3;
    double y = std::tan(DegreesToRadians(obliquity) / 2.0);
    y = y * y;

    double l = DegreesToRadians(meanLongitude);
    double m = DegreesToRadians(meanAnomaly);

    // Equation of time, hours.
    double equationOfTime =
        kRadiansToHours * (y * std::sin(2.0 * l) - 0.5 * y * y * std::sin(4.0 * l) +
                           4.0 * e * y * std::sin(m) * std::cos(2.0 * l) -
                           1.25 * (e * e) * std::sin(2.0 * m) - 2.0 * e * std::sin(m));

    double eccentricAnomaly = SolveKepler(m, e);
    double trueAnomaly = 2.0 * std::atan(std::tan(eccentricAnomaly / 2.0) * std::sqrt((1.0 + e) / (1.0 - e)));
    double trueLongitude = l + trueAnomaly - m;   // ecliptic latitude taken as 0
    double declination = ArcSine(std::sin(trueLongitude) * std::sin(kDeclinationObliquity));
    sun->declination = declination;

    double noon = kNoonHour + kRadiansToHours * westLongitude - zoneWest - equationOfTime;
    double c = (std::sin(kRisingAltitude) - std::sin(declination) * std::sin(latitude)) /
               (std::cos(declination) * std::cos(latitude));
    if (c > 1.0) {
        sun->status = kSunNeverRises;
        c = 1.0;
    }
    // c < -1 (midnight sun) is left alone: the square root makes sunrise and sunset NaN.
    double halfDay = kRadiansToHours * ArcCosine(c);
    sun->noon = noon;
    sun->sunrise = noon - halfDay;
    sun->sunset = noon + halfDay;
    return jd;
}
