#include "engine/convention_times.h"

#include "engine/angles.h"
#include "engine/hijri_calendar.h"

#include <cmath>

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
}

int EffectiveHighLatitudeRule(const ConventionChoice* choice, double latitudeDegrees)
{
    if (choice->highLatitudeRule != kConventionHighLatitudeRule) return choice->highLatitudeRule;
    if (choice->convention == &kConventions[kClassicConvention]) return kHighLatitudeReference;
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

void FillConventionParameters(const ConventionChoice* choice, double latitudeDegrees, double longitudeDegrees,
                              double timeZone, int year, int month, int day, PrayerParameters* p,
                              PreciseRules* rules)
{
    const CalculationConvention* c = choice->convention;
    double height = choice->hasElevation ? choice->elevationMetres : c->elevationMetres;
    double ishaMinutes = c->ishaMinutes;
    if (c->ramadanIshaMinutes != 0.0 && IsRamadan(year, month, day)) ishaMinutes = c->ramadanIshaMinutes;

    p->offsetHours = c->offsetHours;
    p->longitude = DegreesToRadians(longitudeDegrees);
    p->latitude = DegreesToRadians(latitudeDegrees);
    p->sunsetHeight = height;
    p->sunriseHeight = height;
    p->timeZone = timeZone;
    p->fajrAngle = DegreesToRadians(c->fajrDegrees);
    p->ishaAngle = DegreesToRadians(c->ishaDegrees);
    p->asrShadowFactor = kAsrSchools[choice->asrSchool].shadowFactor;
    p->referenceLatitude = DegreesToRadians(kReferenceLatitudeDegrees);
    p->ishaInterval = ishaMinutes / kMinutesPerHour;
    p->morningAltitude = DegreesToRadians(kMorningAltitudeDegrees);
    rules->maghribAngle = DegreesToRadians(c->maghribDegrees);
    rules->highLatitudeRule = EffectiveHighLatitudeRule(choice, latitudeDegrees);
}

int ComputeConventionTimes(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                           double timeZone, const ConventionChoice* choice, PrayerTimesOfDay* times)
{
    PrayerParameters parameters;
    PreciseRules rules;
    FillConventionParameters(choice, latitudeDegrees, longitudeDegrees, timeZone, year, month, day, &parameters,
                             &rules);
    int result = UsesClassicEngine(choice, latitudeDegrees)
                     ? ComputePrayerTimes(year, month, day, &parameters, times)
                     : ComputePrayerTimesPrecise(year, month, day, &parameters, &rules, times);
    double* slots[kAdjustedTimes] = {&times->fajr, &times->shorooq, &times->dhuhr,
                                     &times->asr,  &times->maghrib, &times->isha};
    for (int i = 0; i < kAdjustedTimes; ++i) {
        // Untouched where no adjustment is asked, so classic stays bit for bit.
        if (choice->adjustMinutes[i] != 0.0) *slots[i] += choice->adjustMinutes[i] / kMinutesPerHour;
    }
    return result;
}
