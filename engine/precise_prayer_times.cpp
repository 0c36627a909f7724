#include "engine/precise_prayer_times.h"

#include "engine/arc_functions.h"
#include "engine/gregorian_calendar.h"
#include "engine/solar_position.h"

#include <cmath>
#include <limits>

static const double kRadiansToHours = 3.819718634205488;   // 12 / pi, hour angle to hours
static const double kRadiansToDegrees = 57.29577951308232;
static const double kHoursPerDay = 24.0;
static const double kNoonHour = 12.0;
static const double kNotATime = std::numeric_limits<double>::quiet_NaN();
static const double kRightAngle = 1.5707963267948966;   // radians

// The sun's declination and equation of time over one civil day, as quadratics in
// x = (clock hour - 12) / 12 through its values at 0h, 12h and 24h of the local clock.
// The sun's place changes so smoothly that this is exact to well under a second of
// time from the evening before to the morning after.
struct SunDay {
    double zone;             // hours east of Greenwich
    double longitudeHours;   // east longitude / 15 degrees
    double clockShift;       // whole days (hours) that bring the date's transit into 0..24
    double declination[3];   // constant, linear and square coefficients
    double equationOfTime[3];
};

static const double kSampleHours[3] = {0.0, 12.0, 24.0};
static const double kHalfDayHours = 12.0;

static void FitQuadratic(const double at0, const double at12, const double at24, double* coefficients)
{
    coefficients[0] = at12;
    coefficients[1] = 0.5 * (at24 - at0);
    coefficients[2] = 0.5 * (at24 - 2.0 * at12 + at0);
}

// The sun of the date `shiftDays` days after the given one.
static void MakeSunDay(int year, int month, int day, int shiftDays, double longitude, double zone, SunDay* sun)
{
    double midnightUt = GregorianToJulianDay(year, month, (double)day) + shiftDays;   // 0h UT of the date
    SolarPosition samples[3];
    for (int i = 0; i < 3; ++i) SolarPositionAt(midnightUt + (kSampleHours[i] - zone) / kHoursPerDay, &samples[i]);
    sun->zone = zone;
    sun->longitudeHours = longitude * kRadiansToHours;
    FitQuadratic(samples[0].declination, samples[1].declination, samples[2].declination, sun->declination);
    FitQuadratic(samples[0].equationOfTime, samples[1].equationOfTime, samples[2].equationOfTime,
                 sun->equationOfTime);
    // A zone far from the longitude (+14 at 157 W, -12 at 180) puts the mean noon of the
    // formula outside the date; the sun's day of the date is the one whose noon lies in it.
    double meanNoon = kNoonHour + zone - sun->longitudeHours - samples[1].equationOfTime;
    sun->clockShift = -kHoursPerDay * std::floor(meanNoon / kHoursPerDay);
}

static double Evaluate(const double* coefficients, double hour)
{
    double x = (hour - kNoonHour) / kHalfDayHours;
    return coefficients[0] + x * (coefficients[1] + x * coefficients[2]);
}

// Clock hour at which the sun's hour angle is `hourAngleHours`, with the equation of
// time taken at `hour`.
static double ClockOfHourAngle(const SunDay& sun, double hour, double hourAngleHours)
{
    return kNoonHour + sun.zone - sun.longitudeHours + sun.clockShift - Evaluate(sun.equationOfTime, hour) +
           hourAngleHours;
}

// A pass that moves a time by less than this (hours, one second) is the last; no more
// passes than kMostPasses are made (two or three are the rule).
static const double kConvergedHours = 1.0 / 3600.0;
static const int kMostPasses = 12;

struct Observer {
    double latitude;   // radians
    double sinLatitude;
    double cosLatitude;
};

static Observer MakeObserver(double latitude)
{
    Observer o = {latitude, std::sin(latitude), std::cos(latitude)};
    return o;
}

static double Transit(const SunDay& sun)
{
    double t = ClockOfHourAngle(sun, kNoonHour, 0.0);
    for (int pass = 0; pass < kMostPasses; ++pass) {
        double next = ClockOfHourAngle(sun, t, 0.0);
        bool done = std::fabs(next - t) < kConvergedHours;
        t = next;
        if (done) break;
    }
    return t;
}

// Hour-angle cosine of an altitude (radians) for a declination; beyond -1..1 the sun
// does not reach that altitude that day.
static double HourAngleCosine(const Observer& o, double declination, double altitude)
{
    return (std::sin(altitude) - o.sinLatitude * std::sin(declination)) /
           (o.cosLatitude * std::cos(declination));
}

// Sine of the sun's altitude at a clock hour, from the interpolated sun.
static double SineOfAltitude(const SunDay& sun, const Observer& o, double hour)
{
    double hourAngle = (hour - ClockOfHourAngle(sun, hour, 0.0)) / kRadiansToHours;
    double declination = Evaluate(sun.declination, hour);
    return o.sinLatitude * std::sin(declination) + o.cosLatitude * std::cos(declination) * std::cos(hourAngle);
}

// Halvings of the search between the transit and the lower transit: 12 hours / 2^32 is
// far below a second.
static const int kHalvings = 32;

// The slow and sure way, for an altitude the sun only just reaches (near the lower
// transit, where the hour angle's fixed point converges slowly or not at all): halving
// the interval between the transit and the lower transit on the altitude itself.
static double SearchAltitude(const SunDay& sun, const Observer& o, double transit, double altitude, int side)
{
    double target = std::sin(altitude);
    double near = transit;
    double far = transit + side * kHalfDayHours;
    if (SineOfAltitude(sun, o, near) < target || SineOfAltitude(sun, o, far) > target) return kNotATime;
    for (int i = 0; i < kHalvings; ++i) {
        double middle = 0.5 * (near + far);
        if (SineOfAltitude(sun, o, middle) >= target) {
            near = middle;
        } else {
            far = middle;
        }
    }
    return 0.5 * (near + far);
}

// The moment the sun stands at `altitude` before (side -1) or after (side +1) the
// transit, NaN when it does not get there; *cosine is the hour-angle cosine of the
// last pass. The hour angle is iterated with the sun at the moment found; where that
// does not settle within a few passes, or meets an angle the sun does not reach at its
// moment, the interval is halved instead.
static const int kFixedPointPasses = 6;

static double TimeOfAltitude(const SunDay& sun, const Observer& o, double transit, double altitude, int side,
                             double* cosine)
{
    double t = transit;
    for (int pass = 0; pass < kFixedPointPasses; ++pass) {
        double c = HourAngleCosine(o, Evaluate(sun.declination, t), altitude);
        *cosine = c;
        if (!(std::fabs(c) <= 1.0)) break;
        double next = ClockOfHourAngle(sun, t, side * kRadiansToHours * ArcCosine(c));
        bool done = pass > 0 && std::fabs(next - t) < kConvergedHours;
        t = next;
        if (done) return t;
    }
    double found = SearchAltitude(sun, o, transit, altitude, side);
    if (found == found) *cosine = HourAngleCosine(o, Evaluate(sun.declination, found), altitude);
    return found;
}

// The sun's centre at sunrise and sunset from the ground (refraction and semidiameter,
// radians, -0.8333 deg), lowered by the dip of the horizon seen from a height.
static const double kStandardAltitude = -0.014544352255644346;
static const double kEarthRadius = 6378140.0;   // metres

static double RisingAltitude(double height)
{
    if (height <= 0.0) return kStandardAltitude;
    return kStandardAltitude - ArcCosine(kEarthRadius / (kEarthRadius + height));
}

// The times of one day by the angles alone, before any rule and offset.
struct AngleTimes {
    double transit, sunrise, sunset, dawn, nightfall, maghrib, asr, morning;
    double dawnCosine, nightCosine;
};

static void ComputeAngleTimes(const SunDay& sun, const Observer& o, const PrayerParameters* p,
                              const PreciseRules* rules, AngleTimes* a)
{
    double c = 0.0;
    a->transit = Transit(sun);
    a->sunrise = TimeOfAltitude(sun, o, a->transit, RisingAltitude(p->sunriseHeight), -1, &c);
    a->sunset = TimeOfAltitude(sun, o, a->transit, RisingAltitude(p->sunsetHeight), +1, &c);
    a->dawn = TimeOfAltitude(sun, o, a->transit, -p->fajrAngle, -1, &a->dawnCosine);
    a->nightCosine = 0.0;
    a->nightfall = p->ishaAngle != 0.0 ? TimeOfAltitude(sun, o, a->transit, -p->ishaAngle, +1, &a->nightCosine)
                                       : kNotATime;
    a->maghrib = rules->maghribAngle != 0.0 ? TimeOfAltitude(sun, o, a->transit, -rules->maghribAngle, +1, &c)
                                            : a->sunset;
    // Afternoon: the shadow has grown by asrShadowFactor lengths beyond its length at noon.
    // With the sun below the horizon at noon (polar night) there is no shadow and no Asr.
    double noonDeclination = Evaluate(sun.declination, a->transit);
    double zenithDistance = std::fabs(o.latitude - noonDeclination);
    double shadow = std::tan(zenithDistance) + p->asrShadowFactor;
    a->asr = zenithDistance < kRightAngle ? TimeOfAltitude(sun, o, a->transit, std::atan(1.0 / shadow), +1, &c)
                                          : kNotATime;
    a->morning = TimeOfAltitude(sun, o, a->transit, p->morningAltitude, -1, &c);
}

static bool IsTime(double t)
{
    return t == t;
}

// Night length (hours): sunset to the next sunrise, taken as today's sunrise a day later.
static double NightLength(const AngleTimes& a)
{
    return kHoursPerDay - a.sunset + a.sunrise;
}

// The portion of the night (hours) allowed between dawn and sunrise for an angle
// (radians), or between sunset and night; infinite where the rule sets no bound.
static double NightPortion(int rule, double night, double angle)
{
    static const double kMiddleShare = 0.5;
    static const double kSeventhShare = 1.0 / 7.0;
    static const double kDegreesPerShare = 60.0;
    switch (rule) {
    case kHighLatitudeMiddle: return night * kMiddleShare;
    case kHighLatitudeSeventh: return night * kSeventhShare;
    default:
        if (angle == 0.0) return std::numeric_limits<double>::infinity();
        return night * angle * kRadiansToDegrees / kDegreesPerShare;
    }
}

// Day lengths (hours) outside which the reference rule takes the reference latitude.
static const double kShortestDay = 1.0;
static const double kLongestDay = 23.0;
// From this latitude (radians, 48 deg) on, the reference rule puts a shallow angle by
// the night share; shallow is |cos hour angle| above 0.45 + 1.3369 x fajrAngle.
static const double kNightShareLatitude = 0.83776;
static const double kNightShareThresholdBase = 0.45;
static const double kNightShareThresholdSlope = 1.3369;
static const int kNorthernSolsticeMonth = 6;
static const int kSouthernSolsticeMonth = 12;
static const int kSolsticeDay = 21;
// A share of the night where even the reference latitude misses the angle: to midnight.
static const double kMissedShare = 0.5;
// Morning time where the sun does not reach its altitude: hours after sunrise.
static const double kMorningFallbackHours = 0.25;

static double SignedReferenceLatitude(const PrayerParameters* p)
{
    double size = std::fabs(p->referenceLatitude);
    return p->latitude >= 0.0 ? size : -size;
}

// Night before a possible interval: the angle's time, or Maghrib plus the interval.
static double NightByDefinition(const PrayerParameters* p, const AngleTimes& a)
{
    return p->ishaAngle != 0.0 ? a.nightfall : a.maghrib + p->ishaInterval;
}

struct Shares {
    double fajr, isha;
};

static void SolsticeShares(int year, const PrayerParameters* p, const PreciseRules* rules, Shares* shares)
{
    int month = p->latitude >= 0.0 ? kNorthernSolsticeMonth : kSouthernSolsticeMonth;
    SunDay sun;
    MakeSunDay(year, month, kSolsticeDay, 0, p->longitude, p->timeZone, &sun);
    AngleTimes a;
    ComputeAngleTimes(sun, MakeObserver(SignedReferenceLatitude(p)), p, rules, &a);
    double night = NightLength(a);
    double nightfall = NightByDefinition(p, a);
    shares->fajr = IsTime(a.dawn) ? (a.sunrise - a.dawn) / night : kMissedShare;
    shares->isha = IsTime(nightfall) ? (nightfall - a.sunset) / night : kMissedShare;
}

static void ApplyReferenceRule(int year, const SunDay& sun, const PrayerParameters* p, const PreciseRules* rules,
                               AngleTimes* a, double* fajr, double* isha)
{
    double day = a->sunset - a->sunrise;
    if (!(kShortestDay < day && day < kLongestDay)) {   // NaN too: no sunrise or sunset
        ComputeAngleTimes(sun, MakeObserver(SignedReferenceLatitude(p)), p, rules, a);
    }
    double night = NightLength(*a);
    bool shareLatitude = std::fabs(p->latitude) >= kNightShareLatitude;
    double threshold = kNightShareThresholdBase + kNightShareThresholdSlope * p->fajrAngle;
    bool shares = false;
    Shares solstice = {0.0, 0.0};

    bool dawnReached = IsTime(a->dawn);
    bool dawnShallow = !dawnReached || (shareLatitude && std::fabs(a->dawnCosine) > threshold);
    *fajr = a->dawn;
    if (dawnShallow) {
        SolsticeShares(year, p, rules, &solstice);
        shares = true;
        *fajr = a->sunrise - night * solstice.fajr;
    }

    *isha = NightByDefinition(p, *a);
    if (p->ishaAngle != 0.0) {
        bool nightReached = IsTime(a->nightfall);
        // The threshold is that of the dawn angle, also for the night.
        if (!nightReached || (shareLatitude && std::fabs(a->nightCosine) > threshold)) {
            if (!shares) SolsticeShares(year, p, rules, &solstice);
            *isha = a->sunset + night * solstice.isha;
        }
    }
}

// The Moonsighting Committee's minutes give way to a seventh of the night from here on.
static const double kSeasonalSeventhLatitude = 0.9599310885968813;   // 55 degrees, radians
static const double kSeventhOfNight = 1.0 / 7.0;

static void ApplyPortionRule(const PrayerParameters* p, const PreciseRules* rules, AngleTimes* a, double* fajr,
                             double* isha)
{
    double night = NightLength(*a);
    // A Maghrib angle the sun does not reach: that angle's portion of the night after sunset.
    if (IsTime(night) && !IsTime(a->maghrib)) {
        a->maghrib = a->sunset + NightPortion(kHighLatitudeAngle, night, rules->maghribAngle);
    }
    double nightfall = NightByDefinition(p, *a);
    *fajr = a->dawn;
    *isha = nightfall;
    if (!IsTime(night)) return;   // no sunrise or sunset: the angles' times alone
    double dawnPortion, nightPortion;
    if (rules->highLatitudeRule == kHighLatitudeSeasonal) {
        bool seventh = std::fabs(p->latitude) >= kSeasonalSeventhLatitude;
        dawnPortion = seventh ? night * kSeventhOfNight : rules->seasonalFajrHours;
        nightPortion = seventh ? night * kSeventhOfNight : rules->seasonalIshaHours;
    } else {
        dawnPortion = NightPortion(rules->highLatitudeRule, night, p->fajrAngle);
        nightPortion = NightPortion(rules->highLatitudeRule, night, p->ishaAngle);
    }
    double dawnBound = a->sunrise - dawnPortion;
    *fajr = IsTime(a->dawn) && a->dawn > dawnBound ? a->dawn : dawnBound;
    double nightBound = a->sunset + nightPortion;
    *isha = IsTime(nightfall) && nightfall < nightBound ? nightfall : nightBound;
}

// Days searched either way for the nearest date on which the angle is reached.
static const int kNearestDaySearch = 183;

// The moment the sun stands at an altitude on a given sun's day, NaN where it does not.
static double AltitudeTime(const SunDay& sun, const Observer& o, double altitude, int side)
{
    double c = 0.0;
    return TimeOfAltitude(sun, o, Transit(sun), altitude, side, &c);
}

static void ApplyNearestRule(int year, int month, int day, const SunDay& sun, const PrayerParameters* p,
                             const PreciseRules* rules, AngleTimes* a, double* fajr, double* isha)
{
    double size = std::fabs(rules->nearestLatitude);
    bool nearestLatitude = rules->highLatitudeRule == kHighLatitudeNearestLatitude;
    // A day without sunrise or sunset (midnight sun, polar night): the whole day is that
    // of the nearest latitude.
    if (nearestLatitude && std::fabs(p->latitude) > size && !IsTime(NightLength(*a))) {
        ComputeAngleTimes(sun, MakeObserver(p->latitude >= 0.0 ? size : -size), p, rules, a);
    }
    // ... and with nearest-day that of the nearest date with a sunrise, a sunset and the angles.
    if (!nearestLatitude && !IsTime(NightLength(*a))) {
        Observer here = MakeObserver(p->latitude);
        bool found = false;
        for (int step = 1; step <= kNearestDaySearch && !found; ++step) {
            for (int side = -1; side <= 1 && !found; side += 2) {
                SunDay other;
                MakeSunDay(year, month, day, side * step, p->longitude, p->timeZone, &other);
                AngleTimes t;
                ComputeAngleTimes(other, here, p, rules, &t);
                found = IsTime(NightLength(t)) && IsTime(t.dawn) && (p->ishaAngle == 0.0 || IsTime(t.nightfall));
                if (found) *a = t;
            }
        }
    }
    *fajr = a->dawn;
    *isha = NightByDefinition(p, *a);
    bool needDawn = !IsTime(a->dawn);
    bool needNight = p->ishaAngle != 0.0 && !IsTime(a->nightfall);
    if (!needDawn && !needNight) return;
    if (nearestLatitude) {
        if (std::fabs(p->latitude) > size) {
            Observer there = MakeObserver(p->latitude >= 0.0 ? size : -size);
            if (needDawn) *fajr = AltitudeTime(sun, there, -p->fajrAngle, -1);
            if (needNight) *isha = AltitudeTime(sun, there, -p->ishaAngle, +1);
        }
    } else {
        Observer here = MakeObserver(p->latitude);
        for (int step = 1; step <= kNearestDaySearch && (needDawn || needNight); ++step) {
            for (int side = -1; side <= 1; side += 2) {
                SunDay other;
                MakeSunDay(year, month, day, side * step, p->longitude, p->timeZone, &other);
                // A date counts where the sun also rises and sets: in the polar night the
                // angle may be reached only at the transit, which is no dawn.
                if (needDawn && IsTime(AltitudeTime(other, here, RisingAltitude(p->sunriseHeight), -1))) {
                    double t = AltitudeTime(other, here, -p->fajrAngle, -1);
                    if (IsTime(t)) {
                        *fajr = t;
                        needDawn = false;
                    }
                }
                if (needNight && IsTime(AltitudeTime(other, here, RisingAltitude(p->sunsetHeight), +1))) {
                    double t = AltitudeTime(other, here, -p->ishaAngle, +1);
                    if (IsTime(t)) {
                        *isha = t;
                        needNight = false;
                    }
                }
                if (!needDawn && !needNight) break;
            }
        }
    }
    // Not reached there either: the middle of the night.
    double night = NightLength(*a);
    if (!IsTime(*fajr)) *fajr = a->sunrise - night * kMissedShare;
    if (p->ishaAngle != 0.0 && !IsTime(*isha)) *isha = a->sunset + night * kMissedShare;
    // A dawn taken from elsewhere never after sunrise (nor after it once the margin,
    // which sunrise does not take, is added).
    double latest = a->sunrise - p->offsetHours;
    if (IsTime(latest) && *fajr > latest) *fajr = latest;
}

int ComputePrayerTimesPrecise(int year, int month, int day, const PrayerParameters* p, const PreciseRules* rules,
                              PrayerTimesOfDay* times)
{
    SunDay sun;
    MakeSunDay(year, month, day, 0, p->longitude, p->timeZone, &sun);
    AngleTimes a;
    ComputeAngleTimes(sun, MakeObserver(p->latitude), p, rules, &a);

    double fajr, isha;
    if (rules->highLatitudeRule == kHighLatitudeReference) {
        ApplyReferenceRule(year, sun, p, rules, &a, &fajr, &isha);
    } else if (rules->highLatitudeRule == kHighLatitudeNearestLatitude ||
               rules->highLatitudeRule == kHighLatitudeNearestDay) {
        ApplyNearestRule(year, month, day, sun, p, rules, &a, &fajr, &isha);
    } else {
        ApplyPortionRule(p, rules, &a, &fajr, &isha);
    }
    // A bound or share may put night before a Maghrib taken below the horizon (at high
    // latitudes in summer): night never comes before Maghrib.
    if (isha < a.maghrib) isha = a.maghrib;

    double offset = p->offsetHours;
    times->fajr = fajr + offset;
    times->shorooq = a.sunrise;
    times->dhuhr = a.transit + offset;
    times->asr = a.asr + offset;
    times->maghrib = a.maghrib + offset;
    times->isha = isha + offset;
    times->fajrVariant = IsTime(a.dawn) ? a.dawn + offset : times->fajr;
    double nightfall = NightByDefinition(p, a);
    times->ishaVariant = IsTime(nightfall) ? nightfall + offset : times->isha;
    times->morningAltitudeTime = IsTime(a.morning) ? a.morning + offset : a.sunrise + kMorningFallbackHours;
    return IsTime(a.asr) ? kPrayerTimesExact : kAfternoonFallback;
}
