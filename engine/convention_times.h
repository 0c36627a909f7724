// The prayer times of a day by the user's convention: the convention of conventions.h,
// the Asr school, the high-latitude rule, minute adjustments and the observer's height.
// The classic convention with its reference-latitude rule goes to ComputePrayerTimes
// with exactly the monthly report's parameters; everything else to
// ComputePrayerTimesPrecise. Nothing keeps state or allocates.
#pragma once

#include "engine/conventions.h"
#include "engine/precise_prayer_times.h"
#include "engine/prayer_times.h"

static const int kAdjustedTimes = kMinuteTimes;   // fajr, sunrise, dhuhr, asr, maghrib, isha
// The convention's own high-latitude rule: its table's (`reference` for classic,
// `seasonal` for moonsighting); for the others `middle` below 48 degrees of latitude and
// `seventh` from 48 degrees on.
static const int kConventionHighLatitudeRule = -1;
static const double kSeventhRuleLatitude = 48.0;   // degrees
// The convention's own value of an angle, interval or rounding (ConventionChoice).
static const double kConventionValue = -1.0;
static const int kConventionRounding = -1;
// nearest-latitude's latitude unless the user gives one: where 18 degrees is just
// reached on the longest day.
static const double kDefaultNearestLatitude = 48.5;   // degrees

struct ConventionChoice {
    const CalculationConvention* convention;   // never null
    int asrSchool;                             // index into kAsrSchools
    int highLatitudeRule;                      // HighLatitudeRule or kConventionHighLatitudeRule
    double adjustMinutes[kAdjustedTimes];      // added to the six times, in that order
    bool hasElevation;                         // else the convention's own height
    double elevationMetres;
    // A custom convention on the chosen one: kConventionValue keeps the convention's.
    double fajrDegrees;                        // the sun's depression at dawn
    double ishaDegrees;                        // at night (0 with ishaMinutes: an interval)
    double ishaMinutes;                        // night this long after Maghrib
    int rounding;                              // MinuteRounding of all six, or kConventionRounding
    int shafaq;                                // Shafaq, for the seasonal rule
    double nearestLatitudeDegrees;             // kHighLatitudeNearestLatitude's latitude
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

// The Moonsighting Committee's minutes from dawn to sunrise and from sunset to the end
// of the twilight (by `shafaq`) at a latitude (degrees) on a date: linear pieces between
// four values a year, counted from the winter solstice of the place's hemisphere.
void SeasonalMinutes(double latitudeDegrees, int year, int month, int day, int shafaq, double* fajrMinutes,
                     double* ishaMinutes);

// The day by the angles and intervals alone: slots 1..9 before any minutes and rounding.
int ComputeConventionRawTimes(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                              double timeZone, const ConventionChoice* choice, PrayerTimesOfDay* times);

// Adds the convention's and the user's minutes to slots 1..6 and brings each to the
// minute by its rounding (a rounded time lies a hair past its minute, so that a printer
// that cuts shows that minute).
void ApplyConventionMinutes(const ConventionChoice* choice, PrayerTimesOfDay* times);

// A time (hours) rounded to the minute by a MinuteRounding; kRoundingCut and NaN unchanged.
double RoundToMinute(double hours, int rounding);

// Fills slots 1..9 of `times` (the minutes and rounding move slots 1..6 only) and
// returns what the engine returned: the raw times with the minutes applied.
int ComputeConventionTimes(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                           double timeZone, const ConventionChoice* choice, PrayerTimesOfDay* times);
