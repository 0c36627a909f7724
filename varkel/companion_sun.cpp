#include "varkel/companion_sun.h"

#include "varkel/degrees_minutes.h"

#include <cmath>

static const double kHoursPerRadian = 3.819718634205488;          // 12/pi
static const double kOneTwentyFourth = 0.041666666666666664;      // 1/24
static const double kCenturiesPerDay = 2.7378507871321012e-05;    // 1/36525
static const double kHoursPerDay = 24.0;

// Clock hours into 0..24. One turn either way is all a time of a place whose zone
// lies within about eleven hours of its longitude ever needs; a zone further off
// (Kiribati's +14 at 157 W) can leave a second turn, taken the same way.
static double WrapClockHours(double hours)
{
    if (hours < 0.0) hours += kHoursPerDay;
    if (hours > kHoursPerDay) hours -= kHoursPerDay;
    if (hours < 0.0 || hours > kHoursPerDay) {
        hours = std::fmod(hours, kHoursPerDay);
        if (hours < 0.0) hours += kHoursPerDay;
    }
    return hours;
}

// x - period * floor(x / period): x reduced into 0..period.
static double ReduceInto(double x, double period)
{
    return x - period * std::floor(x / period);
}

CompanionYearConstants ComputeCompanionYearConstants(int year)
{
    // Epoch 1900 January 0.5; the constants below are the classical polynomials in
    // Julian centuries T from it.
    static const double kEccentricity0 = 0.01675104;
    static const double kEccentricity1 = 0.0000418;    // per century
    static const double kEccentricity2 = 0.000000126;  // per century squared
    static const double kDegreesPerTurn = 360.0;

    int days = 365 * (year - 1900) + (year - 1901) / 4;
    double T = (days - 0.5) * kCenturiesPerDay;

    CompanionYearConstants c;
    double obliquity = DegreesMinutesSeconds(23, 27, 8.26) - DegreesMinutesSeconds(0, 0, 46.845) * T;
    c.cosObliquity = std::cos(DegreesToRadians(obliquity));
    c.sinObliquity = std::sin(DegreesToRadians(obliquity));

    double e = kEccentricity0 - kEccentricity1 * T - kEccentricity2 * T * T;

    double perigee = DegreesMinutesSeconds(281, 13, 15) + DegreesMinutesSeconds(1, 43, 9.03) * T +
                     DegreesMinutesSeconds(0, 0, 1.63) * T * T;
    c.perigeeLongitude = DegreesToRadians(ReduceInto(perigee, kDegreesPerTurn));

    double anomalyPerCentury = DegreesMinutesSeconds(35999, 2, 59.1);
    c.meanAnomalyRate = DegreesToRadians(anomalyPerCentury * kCenturiesPerDay);
    double anomaly = ReduceInto(anomalyPerCentury * T, kDegreesPerTurn) + DegreesMinutesSeconds(358, 28, 33) -
                     DegreesMinutesSeconds(0, 0, 0.54) * T * T;
    c.meanAnomalyAtYearStart = DegreesToRadians(ReduceInto(anomaly, kDegreesPerTurn));

    double siderealPerCentury = DegreesMinutesSeconds(2400, 3, 4.542);
    c.siderealRate = siderealPerCentury * kCenturiesPerDay;
    double sidereal = ReduceInto(siderealPerCentury * T, kHoursPerDay) + DegreesMinutesSeconds(6, 38, 45.836);
    c.siderealAtYearStart = ReduceInto(sidereal, kHoursPerDay);

    c.centreTerm1 = e * (2.0 - e * e / 4.0);
    c.centreTerm2 = 5.0 * e * e / 4.0;
    return c;
}

CompanionSunPlace CompanionSunAt(const CompanionYearConstants& year, double t)
{
    double M = year.meanAnomalyRate * t + year.meanAnomalyAtYearStart;
    double longitude = M + year.perigeeLongitude + year.centreTerm1 * std::sin(M) +
                       year.centreTerm2 * std::sin(2.0 * M);
    double sinLongitude = std::sin(longitude);
    CompanionSunPlace place;
    place.rightAscension = std::atan2(year.cosObliquity * sinLongitude, std::cos(longitude)) * kHoursPerRadian;
    if (place.rightAscension < 0.0) place.rightAscension += kHoursPerDay;
    place.sinDeclination = year.sinObliquity * sinLongitude;
    return place;
}

// The clock time at which the sun's hour angle is `hourAngle` hours at moment t:
// right ascension less the mean sidereal time at Greenwich, then the place's
// longitude and zone.
static double ClockTime(const CompanionYearConstants& year, const CompanionEngineSettings& settings,
                        double hourAngle, double rightAscension, double t, double longitudeHours)
{
    return WrapClockHours(hourAngle + rightAscension - year.siderealRate * t - year.siderealAtYearStart +
                          longitudeHours + settings.timeZone);
}

double CompanionSunNoon(const CompanionYearConstants& year, const CompanionEngineSettings& settings,
                        int n, double* noonDistance)
{
    static const double kMeanNoon = 12.0;  // local mean time of the moment evaluated
    double L = settings.westLongitude * kHoursPerRadian;
    double t = n + (kMeanNoon + L) * kOneTwentyFourth;
    CompanionSunPlace sun = CompanionSunAt(year, t);
    double declination = std::asin(sun.sinDeclination);
    *noonDistance = std::fabs(settings.latitude - declination);
    return ClockTime(year, settings, 0.0, sun.rightAscension, t, L);
}

double CompanionSunTime(const CompanionYearConstants& year, const CompanionEngineSettings& settings,
                        int n, double z, double x, CompanionSunSide side)
{
    double L = settings.westLongitude * kHoursPerRadian;
    double t = n + (x + L) * kOneTwentyFourth;
    CompanionSunPlace sun = CompanionSunAt(year, t);
    double cosDeclination = std::sqrt(1.0 - sun.sinDeclination * sun.sinDeclination);
    double D = (std::cos(z) - std::sin(settings.latitude) * sun.sinDeclination) /
               (std::cos(settings.latitude) * cosDeclination);
    if (std::fabs(D) > 1.0) return kCompanionNoTime;
    double H = std::acos(D) * kHoursPerRadian;
    if (side == kMorningSide) H = kHoursPerDay - H;   // before the meridian
    return ClockTime(year, settings, H, sun.rightAscension, t, L);
}
