#include "engine/prayer_times.h"

#include "engine/arc_functions.h"
#include "engine/sun_times.h"

#include <cmath>

static const double kRadiansToHours = 3.819718634205488;   // 12 / pi, hour angle to hours
static const double kHoursPerDay = 24.0;

// The sun's path over one latitude on one day: the hour-angle cosine of an altitude h
// (radians) is (sin h - a) / b, with a = sin(latitude) sin(declination) and
// b = cos(latitude) cos(declination).
struct SunPath {
    double a;
    double b;
};

static SunPath MakeSunPath(double latitude, double declination)
{
    SunPath path;
    path.a = std::sin(latitude) * std::sin(declination);
    path.b = std::cos(latitude) * std::cos(declination);
    return path;
}

static double HourAngleCosine(const SunPath& path, double altitude)
{
    return (std::sin(altitude) - path.a) / path.b;
}

static double ClampCosine(double c)
{
    if (c > 1.0) return 1.0;
    if (c < -1.0) return -1.0;
    return c;
}

// Whether a latitude counts as northern: -0.0 does, as 0 does.
static bool IsNorthern(double latitude)
{
    return latitude >= 0.0;
}

// The reference latitude carries the sign of the place's latitude.
static double SignedReferenceLatitude(const PrayerParameters* p)
{
    double size = std::fabs(p->referenceLatitude);
    return IsNorthern(p->latitude) ? size : -size;
}

// Night shares are those of 21 June in the north and 21 December in the south.
static const int kNorthernSolsticeMonth = 6;
static const int kSouthernSolsticeMonth = 12;
static const int kSolsticeDay = 21;

void NightFractions(int year, int month, int day, const PrayerParameters* p,
                    double* ishaFraction, double* fajrFraction)
{
    double referenceLatitude = SignedReferenceLatitude(p);
    SunTimes sun;
    ComputeSunTimes(year, month, day, -p->longitude, referenceLatitude, -p->timeZone, &sun);
    SunPath path = MakeSunPath(referenceLatitude, sun.declination);
    double night = kHoursPerDay - sun.sunset + sun.sunrise;

    // The cosines are clamped: a dawn or night angle the sun does not reach even at the
    // reference latitude then falls at midnight rather than making the share NaN.
    double dawnHalfArc = kRadiansToHours * ArcCosine(ClampCosine(HourAngleCosine(path, -p->fajrAngle)));
    double dawn = sun.noon - p->offsetHours - dawnHalfArc;
    double nightfall;
    if (p->ishaAngle != 0.0) {
        double nightHalfArc = kRadiansToHours * ArcCosine(ClampCosine(HourAngleCosine(path, -p->ishaAngle)));
        nightfall = sun.noon + p->offsetHours + nightHalfArc;
    } else {
        nightfall = sun.sunset + p->ishaInterval;
    }
    *ishaFraction = (nightfall - sun.sunset) / night;
    *fajrFraction = (sun.sunrise - dawn) / night;
}

// Widening of sunrise and sunset for an observer above the ground: the sun's half-arc at
// the ground altitude less its half-arc at the lower altitude seen from the height. The
// ground altitude is -0.83333 deg, the sun times' -0.833333 deg: both are -50' of
// refraction and semidiameter, written to five and to six places. The widening needs its
// reference and the widened altitude of 0 m to be one value (0 m then widens by nothing),
// so both come from kWideningGroundAltitude. The sun times' value would move a widening
// by under 1e-5 s, yet change the last bits of most sunrise and sunset times held.
static const double kHeightCorrectionLatitude = 0.79;                       // radians (45.26 deg)
static constexpr double kWideningGroundAltitude = -0.014544352255644346;    // radians (-0.83333 deg)
static const double kEarthRadius = 6378140.0;                               // metres
static constexpr double kRightAngle = 1.5707963267948966;                   // radians (90 deg)
static constexpr double kRightAngleLessGround = kRightAngle + kWideningGroundAltitude;
static_assert(kRightAngleLessGround == 1.5562519745392522, "89.16667 deg, to the last bit");

// Altitude (radians) of the sun's centre at the horizon seen from `height` metres up:
// the ground altitude lowered by the dip of the horizon, arccos(R / (R + height)).
static double WidenedAltitude(double height)
{
    return kRightAngleLessGround - ArcSine(kEarthRadius / (height + kEarthRadius));
}

// Hours by which a height moves its side of the day away from noon; `groundArc` is
// the half-arc (radians of hour angle) at the ground altitude. A zero height gives
// exactly 0 (its widened altitude differs from the ground one in the last bits only).
static double HeightCorrection(const SunPath& path, double groundArc, double height)
{
    if (height == 0.0) return 0.0;
    return (groundArc - ArcCosine(HourAngleCosine(path, WidenedAltitude(height)))) * kRadiansToHours;
}

// Day lengths (hours) outside which the day is computed at the reference latitude.
static const double kShortestDay = 1.0;
static const double kLongestDay = 23.0;
// From this latitude (radians, 48 deg) on, a shallow dawn or night goes by the night share.
static const double kNightShareLatitude = 0.83776;
// The night share is used once |cos hour angle| exceeds 0.45 + 1.3369 x fajrAngle.
static const double kNightShareThresholdBase = 0.45;
static const double kNightShareThresholdSlope = 1.3369;
// Afternoon when its hour angle does not exist: hours after noon.
static const double kAfternoonFallbackHours = 3.5;
// Morning time: from this latitude (radians, 64.97 deg) on, a polar day, or an altitude
// the sun does not reach, puts it this many hours after sunrise.
static const double kMorningFallbackLatitude = 1.134;
static const double kMorningFallbackHours = 0.25;

// A time before or after sunrise/sunset placed by a share of the night.
struct NightShares {
    bool known;
    double isha;
    double fajr;
};

static void SolsticeShares(int year, const PrayerParameters* p, NightShares* shares)
{
    if (shares->known) return;
    int month = IsNorthern(p->latitude) ? kNorthernSolsticeMonth : kSouthernSolsticeMonth;
    NightFractions(year, month, kSolsticeDay, p, &shares->isha, &shares->fajr);
    shares->known = true;
}

int ComputePrayerTimes(int year, int month, int day, const PrayerParameters* p, PrayerTimesOfDay* times)
{
    SunTimes sun;
    ComputeSunTimes(year, month, day, -p->longitude, p->latitude, -p->timeZone, &sun);
    SunPath path = MakeSunPath(p->latitude, sun.declination);
    int result = kPrayerTimesExact;
    double riseCorrection = 0.0;
    double setCorrection = 0.0;
    double pathLatitude = p->latitude;

    if (sun.status == 0 && std::fabs(p->latitude) < kHeightCorrectionLatitude &&
        (p->sunsetHeight != 0.0 || p->sunriseHeight != 0.0)) {
        double groundArc = ArcCosine(HourAngleCosine(path, kWideningGroundAltitude));
        setCorrection = HeightCorrection(path, groundArc, p->sunsetHeight);
        riseCorrection = HeightCorrection(path, groundArc, p->sunriseHeight);
    }

    // Polar night, midnight sun (NaN day length) or a day too short or too long: the
    // whole day is taken at the reference latitude. The height corrections are 0 here.
    double dayLength = std::fabs(sun.sunset - sun.sunrise);
    bool highLatitude = sun.status != 0 || !(kShortestDay < dayLength && dayLength < kLongestDay);
    if (highLatitude) {
        pathLatitude = SignedReferenceLatitude(p);
        ComputeSunTimes(year, month, day, -p->longitude, pathLatitude, -p->timeZone, &sun);
        path = MakeSunPath(pathLatitude, sun.declination);
    }

    double noon = sun.noon;
    if (noon < 0.0) noon += kHoursPerDay;
    double meridian = noon + p->offsetHours;
    times->shorooq = sun.sunrise - riseCorrection;
    times->dhuhr = meridian;
    times->maghrib = sun.sunset + p->offsetHours + setCorrection;
    double night = kHoursPerDay - sun.sunset + sun.sunrise;

    // Afternoon: the shadow has grown by asrShadowFactor lengths beyond its noon length.
    double shadow = std::tan(std::fabs(sun.declination - pathLatitude)) + p->asrShadowFactor;
    double c = HourAngleCosine(path, std::atan(1.0 / shadow));
    if (std::fabs(c) > 1.0) {
        result = kAfternoonFallback;
        times->asr = meridian + kAfternoonFallbackHours;
    } else {
        times->asr = meridian + kRadiansToHours * ArcCosine(c);
    }

    bool nightShareLatitude = std::fabs(p->latitude) >= kNightShareLatitude;
    double threshold = kNightShareThresholdBase + kNightShareThresholdSlope * p->fajrAngle;
    NightShares solstice = {false, 0.0, 0.0};
    NightShares today = {false, 0.0, 0.0};

    // Dawn. Below 48 degrees an angle the sun does not reach at all (about 47.6 to 48
    // degrees near the June solstice with 19 degrees) goes by the night-share rule too,
    // and an unreached angle never gives the exact time even when the threshold lies
    // above 1 (large dawn angles): dawn is never NaN.
    c = HourAngleCosine(path, -p->fajrAngle);
    double exactDawn = meridian - (kRadiansToHours * ArcCosine(c) + riseCorrection);
    bool dawnReached = std::fabs(c) <= 1.0;
    if (!nightShareLatitude && dawnReached) {
        times->fajr = exactDawn;
        times->fajrVariant = exactDawn;
    } else {
        SolsticeShares(year, p, &solstice);
        bool shallow = !dawnReached || std::fabs(c) > threshold;
        times->fajr = shallow ? sun.sunrise - night * solstice.fajr : exactDawn;
        if (dawnReached) {
            times->fajrVariant = exactDawn;
        } else {
            NightFractions(year, month, day, p, &today.isha, &today.fajr);
            today.known = true;
            times->fajrVariant = sun.sunrise - night * today.fajr;
        }
    }

    // Night: a fixed interval after sunset, or the sun at ishaAngle below the horizon.
    if (p->ishaAngle == 0.0) {
        times->isha = times->maghrib + p->ishaInterval;
        times->ishaVariant = times->isha;
    } else {
        c = HourAngleCosine(path, -p->ishaAngle);
        double exactNight = meridian + kRadiansToHours * ArcCosine(c) + setCorrection;
        bool nightReached = std::fabs(c) <= 1.0;
        if (!nightShareLatitude && nightReached) {
            times->isha = exactNight;
            times->ishaVariant = exactNight;
        } else {
            SolsticeShares(year, p, &solstice);
            // The threshold is that of the dawn angle, also for the night.
            bool shallow = !nightReached || std::fabs(c) > threshold;
            times->isha = shallow ? sun.sunset + night * solstice.isha : exactNight;
            if (nightReached) {
                times->ishaVariant = exactNight;
            } else {
                if (!today.known) NightFractions(year, month, day, p, &today.isha, &today.fajr);
                times->ishaVariant = sun.sunset + night * today.isha;
            }
        }
    }

    // Morning time; the status is that of the sun times in use (the reference latitude's
    // in high-latitude mode).
    c = HourAngleCosine(path, p->morningAltitude);
    if ((std::fabs(p->latitude) >= kMorningFallbackLatitude && sun.status != 0) || std::fabs(c) > 1.0) {
        times->morningAltitudeTime = times->shorooq + kMorningFallbackHours;
    } else {
        times->morningAltitudeTime = meridian - (kRadiansToHours * ArcCosine(c) + riseCorrection);
    }
    return result;
}
