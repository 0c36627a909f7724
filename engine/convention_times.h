// The prayer times of a day by the user's convention: the convention of conventions.h,
// the Asr school, the high-latitude rule, minute adjustments and the observer's height.
// The classic convention with its reference-latitude rule goes to ComputePrayerTimes
// with exactly the monthly report's parameters; everything else to
// ComputePrayerTimesPrecise. Nothing keeps state or allocates.
#pragma once

#include "engine/conventions.h"
#include "engine/precise_prayer_times.h"
#include "engine/prayer_times.h"

static const int kAdjustedTimes = 6;   // fajr, sunrise, dhuhr, asr, maghrib, isha
// The convention's own high-latitude rule: `reference` for classic; for the others
// `middle` below 48 degrees of latitude and `seventh` from 48 degrees on.
static const int kConventionHighLatitudeRule = -1;
static const double kSeventhRuleLatitude = 48.0;   // degrees

struct ConventionChoice {
    const CalculationConvention* convention;   // never null
    int asrSchool;                             // index into kAsrSchools
    int highLatitudeRule;                      // HighLatitudeRule or kConventionHighLatitudeRule
    double adjustMinutes[kAdjustedTimes];      // added to the six times, in that order
    bool hasElevation;                         // else the convention's own height
    double elevationMetres;
};

// classic, the standard Asr, the convention's rule, no adjustment, its own height.
void SetDefaultConventionChoice(ConventionChoice* choice);

// The rule that applies at a latitude (degrees): never kConventionHighLatitudeRule.
int EffectiveHighLatitudeRule(const ConventionChoice* choice, double latitudeDegrees);

// Whether the day goes to ComputePrayerTimes (classic with the reference rule).
bool UsesClassicEngine(const ConventionChoice* choice, double latitudeDegrees);

// The engine's records for a place (degrees, north and east positive), a zone (hours
// east) and a date (the date matters only for Ramadan's night interval).
void FillConventionParameters(const ConventionChoice* choice, double latitudeDegrees, double longitudeDegrees,
                              double timeZone, int year, int month, int day, PrayerParameters* parameters,
                              PreciseRules* rules);

// Fills slots 1..9 of `times` (the adjustments move slots 1..6 only) and returns what the
// engine returned.
int ComputeConventionTimes(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                           double timeZone, const ConventionChoice* choice, PrayerTimesOfDay* times);
