#include "engine/further_times.h"

#include "engine/arc_functions.h"
#include "engine/gregorian_calendar.h"
#include "engine/solar_position.h"

#include <cmath>
#include <cstring>
#include <limits>

static const double kNotATime = std::numeric_limits<double>::quiet_NaN();
static const double kDegreesToRadians = 0.017453292519943295;
static const double kHoursPerDay = 24.0;
static const double kNoonHour = 12.0;
static const double kDegreesPerHour = 15.0;
static const double kMinutesPerHour = 60.0;
static const double kRadiansToHours = 3.819718634205488;   // 12 / pi
static const double kConvergedHours = 0.5 / 3600.0;
static const int kMostPasses = 10;
// The night's middle and the start of its last third, as shares of the night.
static const double kMiddleShare = 0.5;
static const double kLastThirdShare = 2.0 / 3.0;

void SetDefaultFurtherTimesRules(const CalculationConvention* convention, FurtherTimesRules* rules)
{
    rules->imsakMinutes = kDefaultImsakMinutes;
    rules->ishraqDegrees = kDefaultIshraqDegrees;
    rules->zawalMinutes = kDefaultZawalMinutes;
    rules->yellowingDegrees = kDefaultYellowingDegrees;
    rules->nightToFajr = convention != nullptr &&
                         (std::strcmp(convention->name, "tehran") == 0 || std::strcmp(convention->name, "jafari") == 0);
}

// The sun at a clock time of the date: its declination and the clock time of its transit.
static void SunAtClock(double julianDay0h, double longitudeDegrees, double zoneHours, double hours,
                       double* declination, double* transit)
{
    SolarPosition sun;
    SolarPositionAt(julianDay0h + (hours - zoneHours) / kHoursPerDay, &sun);
    *declination = sun.declination;
    *transit = kNoonHour - longitudeDegrees / kDegreesPerHour + zoneHours - sun.equationOfTime;
}

double SunAltitudeTime(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                       double zoneHours, double altitudeDegrees, bool rising)
{
    double julianDay0h = GregorianToJulianDay(year, month, (double)day);
    double phi = latitudeDegrees * kDegreesToRadians;
    double sinAltitude = std::sin(altitudeDegrees * kDegreesToRadians);
    double declination, transit;
    SunAtClock(julianDay0h, longitudeDegrees, zoneHours, kNoonHour, &declination, &transit);
    double t = transit + (rising ? -6.0 : 6.0);
    // The sun's place at the time found, until the time stays put.
    for (int pass = 0; pass < kMostPasses; ++pass) {
        SunAtClock(julianDay0h, longitudeDegrees, zoneHours, t, &declination, &transit);
        double c = (sinAltitude - std::sin(phi) * std::sin(declination)) / (std::cos(phi) * std::cos(declination));
        if (!(c >= -1.0 && c <= 1.0)) return kNotATime;
        double h = ArcCosine(c) * kRadiansToHours;
        double next = rising ? transit - h : transit + h;
        bool settled = std::fabs(next - t) < kConvergedHours;
        t = next;
        if (settled) break;
    }
    return t;
}

static bool IsTime(double t) { return std::isfinite(t); }

// The night's share from its start: NaN where either end is missing.
static double IntoTheNight(double start, double end, double share)
{
    if (!IsTime(start) || !IsTime(end) || end <= start) return kNotATime;
    return start + (end - start) * share;
}

void ComputeFurtherTimes(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                         double zoneHours, const FurtherTimesInput* input, const FurtherTimesRules* rules,
                         FurtherTimes* out)
{
    out->imsak = IsTime(input->fajr) ? input->fajr - rules->imsakMinutes / kMinutesPerHour : kNotATime;
    double nightEnd = rules->nightToFajr ? input->nextFajr : input->nextSunrise;
    out->midnight = IntoTheNight(input->sunset, nightEnd, kMiddleShare);
    out->lastThird = IntoTheNight(input->sunset, nightEnd, kLastThirdShare);
    // Ishraq follows a sunrise: on a day the sun does not rise it has none. Where the sun
    // rises but never climbs so high, the window is missing too.
    out->ishraq = IsTime(input->sunrise) ? SunAltitudeTime(year, month, day, latitudeDegrees, longitudeDegrees,
                                                           zoneHours, rules->ishraqDegrees, true)
                                         : kNotATime;
    out->sunriseWindow.start = IsTime(out->ishraq) ? input->sunrise : kNotATime;
    out->sunriseWindow.end = out->ishraq;
    out->zawalWindow.start = IsTime(input->dhuhr) ? input->dhuhr - rules->zawalMinutes / kMinutesPerHour : kNotATime;
    out->zawalWindow.end = input->dhuhr;
    double yellowing = SunAltitudeTime(year, month, day, latitudeDegrees, longitudeDegrees, zoneHours,
                                       rules->yellowingDegrees, false);
    out->sunsetWindow.start = IsTime(input->sunset) ? yellowing : kNotATime;
    out->sunsetWindow.end = IsTime(yellowing) ? input->sunset : kNotATime;
}
