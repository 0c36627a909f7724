#include "engine/convention_times.h"

#include "engine/angles.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"

#include <cmath>
#include <limits>

static const double kMinutesPerHour = 60.0;
// Held by every convention: the classic engine's reference latitude and morning altitude.
static const double kReferenceLatitudeDegrees = 45.0;
static const double kMorningAltitudeDegrees = 4.2;
static const int kRamadan = 9;

void SetDefaultConventionChoice(ConventionChoice* choice)
{
    choice->convention = &kConventions[kClassicConvention];
    choice->asrSchool = kStandardAsrSchool;
    choice->highLatitudeRule = kConventionHighLatitudeRule;
    for (int i = 0; i < kAdjustedTimes; ++i) choice->adjustMinutes[i] = 0.0;
    choice->hasElevation = false;
    choice->elevationMetres = 0.0;
    choice->fajrDegrees = kConventionValue;
    choice->ishaDegrees = kConventionValue;
    choice->ishaMinutes = kConventionValue;
    choice->rounding = kConventionRounding;
    choice->shafaq = kShafaqGeneral;
    choice->nearestLatitudeDegrees = kDefaultNearestLatitude;
}

int EffectiveHighLatitudeRule(const ConventionChoice* choice, double latitudeDegrees)
{
    if (choice->highLatitudeRule != kConventionHighLatitudeRule) return choice->highLatitudeRule;
    if (choice->convention->highLatitudeRule >= 0) return choice->convention->highLatitudeRule;
    return std::fabs(latitudeDegrees) < kSeventhRuleLatitude ? kHighLatitudeMiddle : kHighLatitudeSeventh;
}

bool UsesClassicEngine(const ConventionChoice* choice, double latitudeDegrees)
{
    return choice->convention == &kConventions[kClassicConvention] &&
           EffectiveHighLatitudeRule(choice, latitudeDegrees) == kHighLatitudeReference;
}

static bool IsRamadan(int year, int month, int day)
{
    int hijriYear, hijriMonth, hijriDay, weekday;
    return GregorianToHijri(year, month, day, &hijriYear, &hijriMonth, &hijriDay, &weekday) == 0 &&
           hijriMonth == kRamadan;
}

// The seasonal rule's values (minutes) at 0 degrees of latitude and their growth per 55
// degrees, at the winter solstice (a), 91 days on (b), 137 (c) and 183, midsummer (d).
struct SeasonalTable {
    double base;
    double a, b, c, d;
};
static const SeasonalTable kSeasonalFajr = {75.0, 28.65, 19.44, 32.74, 48.10};
static const SeasonalTable kSeasonalIsha[] = {   // by Shafaq
    {75.0, 25.60, 2.05, -9.21, 6.14},    // general: the red and white twilights combined
    {62.0, 17.40, -7.16, 5.12, 19.44},   // ahmer: the red
    {75.0, 25.60, 7.16, 36.84, 81.84},   // abyad: the white
};
static const double kSeasonalLatitudeSpan = 55.0;   // degrees
// Days from the winter solstice where the pieces meet.
static const double kSpringDay = 91.0, kEarlySummerDay = 137.0, kMidsummerDay = 183.0;
static const double kLateSummerDay = 229.0, kAutumnDay = 275.0;
static const double kLongSpan = 91.0, kShortSpan = 46.0;
static const int kDecember = 12, kJune = 6, kSolsticeDay = 21;

static double SeasonalValue(const SeasonalTable& t, double latitude, double days)
{
    double f = std::fabs(latitude) / kSeasonalLatitudeSpan;
    double a = t.base + t.a * f, b = t.base + t.b * f, c = t.base + t.c * f, d = t.base + t.d * f;
    if (days < kSpringDay) return a + (b - a) / kLongSpan * days;
    if (days < kEarlySummerDay) return b + (c - b) / kShortSpan * (days - kSpringDay);
    if (days < kMidsummerDay) return c + (d - c) / kShortSpan * (days - kEarlySummerDay);
    if (days < kLateSummerDay) return d + (c - d) / kShortSpan * (days - kMidsummerDay);
    if (days < kAutumnDay) return c + (b - c) / kShortSpan * (days - kLateSummerDay);
    return b + (a - b) / kLongSpan * (days - kAutumnDay);
}

void SeasonalMinutes(double latitudeDegrees, int year, int month, int day, int shafaq, double* fajrMinutes,
                     double* ishaMinutes)
{
    int solsticeMonth = latitudeDegrees >= 0.0 ? kDecember : kJune;
    double date = GregorianToJulianDay(year, month, (double)day);
    double solstice = GregorianToJulianDay(year, solsticeMonth, (double)kSolsticeDay);
    // Before this year's solstice: last year's (the lowest year number has none before it).
    int lastYear = year > std::numeric_limits<int>::min() ? year - 1 : year;
    if (solstice > date) solstice = GregorianToJulianDay(lastYear, solsticeMonth, (double)kSolsticeDay);
    double days = date - solstice;
    if (shafaq < kShafaqGeneral || shafaq > kShafaqAbyad) shafaq = kShafaqGeneral;
    *fajrMinutes = SeasonalValue(kSeasonalFajr, latitudeDegrees, days);
    *ishaMinutes = SeasonalValue(kSeasonalIsha[shafaq], latitudeDegrees, days);
}

// The latitude the convention computes at: its limit where it has one.
static double ComputedLatitude(const CalculationConvention* c, double latitudeDegrees)
{
    double limit = c->latitudeLimitDegrees;
    if (limit > 0.0 && std::fabs(latitudeDegrees) > limit) return latitudeDegrees < 0.0 ? -limit : limit;
    return latitudeDegrees;
}

void FillConventionParameters(const ConventionChoice* choice, double latitudeDegrees, double longitudeDegrees,
                              double timeZone, int year, int month, int day, PrayerParameters* p,
                              PreciseRules* rules)
{
    const CalculationConvention* c = choice->convention;
    double height = choice->hasElevation ? choice->elevationMetres : c->elevationMetres;
    double fajrDegrees = choice->fajrDegrees >= 0.0 ? choice->fajrDegrees : c->fajrDegrees;
    double ishaDegrees = c->ishaDegrees;
    double ishaMinutes = c->ishaMinutes;
    if (c->ramadanIshaMinutes != 0.0 && IsRamadan(year, month, day)) ishaMinutes = c->ramadanIshaMinutes;
    if (choice->ishaDegrees >= 0.0) ishaDegrees = choice->ishaDegrees;
    if (choice->ishaMinutes >= 0.0) {
        ishaDegrees = 0.0;
        ishaMinutes = choice->ishaMinutes;
    }
    double latitude = ComputedLatitude(c, latitudeDegrees);

    p->offsetHours = c->offsetHours;
    p->longitude = DegreesToRadians(longitudeDegrees);
    p->latitude = DegreesToRadians(latitude);
    p->sunsetHeight = height;
    p->sunriseHeight = height;
    p->timeZone = timeZone;
    p->fajrAngle = DegreesToRadians(fajrDegrees);
    p->ishaAngle = DegreesToRadians(ishaDegrees);
    p->asrShadowFactor = kAsrSchools[choice->asrSchool].shadowFactor;
    p->referenceLatitude = DegreesToRadians(kReferenceLatitudeDegrees);
    p->ishaInterval = ishaMinutes / kMinutesPerHour;
    p->morningAltitude = DegreesToRadians(kMorningAltitudeDegrees);
    rules->maghribAngle = DegreesToRadians(c->maghribDegrees);
    rules->highLatitudeRule = EffectiveHighLatitudeRule(choice, latitudeDegrees);
    rules->nearestLatitude = DegreesToRadians(choice->nearestLatitudeDegrees);
    rules->seasonalFajrHours = 0.0;
    rules->seasonalIshaHours = 0.0;
    if (rules->highLatitudeRule == kHighLatitudeSeasonal) {
        double fajrMinutes, nightMinutes;
        SeasonalMinutes(latitude, year, month, day, choice->shafaq, &fajrMinutes, &nightMinutes);
        rules->seasonalFajrHours = fajrMinutes / kMinutesPerHour;
        rules->seasonalIshaHours = nightMinutes / kMinutesPerHour;
    }
}

int ComputeConventionRawTimes(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                              double timeZone, const ConventionChoice* choice, PrayerTimesOfDay* times)
{
    PrayerParameters parameters;
    PreciseRules rules;
    FillConventionParameters(choice, latitudeDegrees, longitudeDegrees, timeZone, year, month, day, &parameters,
                             &rules);
    return UsesClassicEngine(choice, latitudeDegrees)
               ? ComputePrayerTimes(year, month, day, &parameters, times)
               : ComputePrayerTimesPrecise(year, month, day, &parameters, &rules, times);
}

// A rounded time lies this far (hours, 3.6 ms) past its minute: far below a second, far
// above the float error of minutes / 60 that would let a cut fall to the minute before.
static const double kPastTheMinute = 1e-6;
// A time this close to a whole minute (minutes) counts as on it.
static const double kOnTheMinute = 1e-6;

double RoundToMinute(double hours, int rounding)
{
    if (rounding == kRoundingCut || !std::isfinite(hours)) return hours;
    double minutes = hours * kMinutesPerHour;
    double whole;
    switch (rounding) {
    case kRoundingUp: whole = std::ceil(minutes - kOnTheMinute); break;
    case kRoundingDown: whole = std::floor(minutes + kOnTheMinute); break;
    default: whole = std::floor(minutes + 0.5); break;
    }
    return whole / kMinutesPerHour + kPastTheMinute;
}

void ApplyConventionMinutes(const ConventionChoice* choice, PrayerTimesOfDay* times)
{
    const CalculationConvention* c = choice->convention;
    double* slots[kAdjustedTimes] = {&times->fajr, &times->shorooq, &times->dhuhr,
                                     &times->asr,  &times->maghrib, &times->isha};
    // The authority's own minutes first; a Maghrib moved later must not pass a night the
    // high-latitude rule bounded near sunset (far north in summer), nor a Dhuhr moved
    // later an Asr that follows the transit closely (the sun barely up, near the poles).
    for (int i = 0; i < kAdjustedTimes; ++i) {
        // Untouched where no minutes are asked, so classic stays bit for bit.
        if (c->offsetMinutes[i] != 0.0) *slots[i] += c->offsetMinutes[i] / kMinutesPerHour;
    }
    if (times->isha < times->maghrib) times->isha = times->maghrib;
    if (times->asr < times->dhuhr) times->asr = times->dhuhr;
    for (int i = 0; i < kAdjustedTimes; ++i) {
        if (choice->adjustMinutes[i] != 0.0) *slots[i] += choice->adjustMinutes[i] / kMinutesPerHour;
        int rounding = choice->rounding != kConventionRounding ? choice->rounding : c->rounding[i];
        *slots[i] = RoundToMinute(*slots[i], rounding);
    }
    // A dawn placed at sunrise (by a high-latitude rule) is not rounded past it.
    int fajrRounding = choice->rounding != kConventionRounding ? choice->rounding : c->rounding[0];
    if (fajrRounding != kRoundingCut && times->fajr > times->shorooq) times->fajr = times->shorooq;
}

int ComputeConventionTimes(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                           double timeZone, const ConventionChoice* choice, PrayerTimesOfDay* times)
{
    int result = ComputeConventionRawTimes(year, month, day, latitudeDegrees, longitudeDegrees, timeZone, choice,
                                           times);
    ApplyConventionMinutes(choice, times);
    return result;
}
