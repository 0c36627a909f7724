#include "engine/sun_direction.h"

#include "engine/arc_functions.h"
#include "engine/solar_position.h"

#include <cmath>

static const double kDegreesToRadians = 0.017453292519943295;
static const double kJulianDayOf1970 = 2440587.5;   // 1970 January 1, 0h UT
static const double kSecondsPerDay = 86400.0;
static const double kDegreesPerHour = 15.0;
static const double kHalfTurnDegrees = 180.0;
static const double kTurnDegrees = 360.0;

void SunDirectionAt(std::int64_t utcSeconds, double latitudeDegrees, double longitudeDegrees,
                    SunDirection* direction)
{
    double julianDay = kJulianDayOf1970 + (double)utcSeconds / kSecondsPerDay;
    SolarPosition sun;
    SolarPositionAt(julianDay, &sun);
    // The sun's Greenwich hour angle is the mean sun's (180 deg at 0h UT, a turn a day)
    // plus the equation of time; the local one adds the east longitude.
    double dayFraction = julianDay + 0.5 - std::floor(julianDay + 0.5);
    double hourAngle = (kHalfTurnDegrees + kTurnDegrees * dayFraction + sun.equationOfTime * kDegreesPerHour +
                        longitudeDegrees) * kDegreesToRadians;
    double phi = latitudeDegrees * kDegreesToRadians;
    double sinDelta = std::sin(sun.declination), cosDelta = std::cos(sun.declination);
    double sinAltitude = std::sin(phi) * sinDelta + std::cos(phi) * cosDelta * std::cos(hourAngle);
    direction->altitudeDegrees = ArcSine(sinAltitude) / kDegreesToRadians;
    // West of the meridian (hour angle 0..180 deg) the azimuth lies past south.
    double azimuth = std::atan2(-cosDelta * std::sin(hourAngle),
                                sinDelta * std::cos(phi) - cosDelta * std::cos(hourAngle) * std::sin(phi)) /
                     kDegreesToRadians;
    if (azimuth < 0.0) azimuth += kTurnDegrees;
    direction->azimuthDegrees = azimuth;
}
