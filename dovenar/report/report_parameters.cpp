/*
 * Fills the engine's parameter record with the monthly report's fixed method values, adding the
 * caller's place and time zone and turning degrees into radians on the way.
 */
#include "dovenar/report/report_parameters.h"

static const double kDegreesToRadians = 0.017453292519943295;
static const double kReportOffsetHours = 0.016388;           // about 59 seconds of safety margin
static const double kReportObserverHeight = 300.0;           // metres, both sides of the day
static const double kReportFajrAngle = 0.33161255787892263;  // radians (19 deg)
static const double kReportIshaAngle = 0.0;                  // night by a fixed interval
static const double kReportAsrShadowFactor = 1.0;
static const double kReportReferenceLatitude = 0.7853981633974483;  // radians (45 deg)
static const double kReportIshaInterval = 1.5;                      // hours after sunset
static const double kReportMorningAltitude = 0.07330382858376185;   // radians (4.2 deg)

void FillReportPrayerParameters(double latitudeDegrees, double longitudeDegrees, double timeZone,
                                PrayerParameters* p)
{
    p->offsetHours = kReportOffsetHours;
    // The record holds angles in radians: a latitude of 45 degrees becomes 0.785398, the same unit
    // as the reference latitude.
    p->longitude = longitudeDegrees * kDegreesToRadians;
    p->latitude = latitudeDegrees * kDegreesToRadians;
    p->sunsetHeight = kReportObserverHeight;
    p->sunriseHeight = kReportObserverHeight;
    // Stays in hours. FormatReportOnClock writes each day's own offset over it, so there this
    // value is only a start.
    p->timeZone = timeZone;
    p->fajrAngle = kReportFajrAngle;
    p->ishaAngle = kReportIshaAngle;
    p->asrShadowFactor = kReportAsrShadowFactor;
    p->referenceLatitude = kReportReferenceLatitude;
    p->ishaInterval = kReportIshaInterval;
    // FormatReportOnClock passes a record it has not filled itself, so a new parameter that the
    // engine reads needs a line here too.
    p->morningAltitude = kReportMorningAltitude;
}
