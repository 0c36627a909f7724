// The daily prayer times: dawn (Fajr), sunrise (Shorooq), noon (Dhuhr), afternoon (Asr),
// sunset (Maghrib) and night (Isha), and three further times kept in the same record.
//
// All times are hours on the local clock counted from local midnight. Nothing is
// rounded, and nothing but a negative noon is wrapped: a dawn may be negative and a
// night above 24. Where the sun does not rise or set, or the day lasts 1 hour or less
// or 23 hours or more, the whole day is computed for the reference latitude instead;
// from 48 degrees on (and below it wherever the dawn or night angle is not reached at
// all) dawn and night are placed by the share of the night they take at the reference
// latitude. No slot is ever NaN with the monthly report's parameters.
// Nothing keeps state or allocates.
#pragma once

struct PrayerParameters {
    double offsetHours;          // hours added to noon, afternoon, sunset and the hour-angle times
    double longitude;            // radians, east positive
    double latitude;             // radians, north positive (-0.0 counts as north)
    double sunsetHeight;         // metres of observer height widening sunset and night
    double sunriseHeight;        // metres of observer height widening sunrise, dawn, morning
    double timeZone;             // hours east of Greenwich: local clock minus universal time
    double fajrAngle;            // radians of the sun's depression at dawn
    double ishaAngle;            // radians of depression at night; exactly 0 = fixed interval
    double asrShadowFactor;      // shadow growth of the afternoon time, in object lengths
    double referenceLatitude;    // radians; its size is used, with the sign of `latitude`
    double ishaInterval;         // hours from sunset to night when ishaAngle is 0
    double morningAltitude;      // radians above the horizon defining morningAltitudeTime
};

struct PrayerTimesOfDay {
    double unusedSlot;           // slot 0: never written
    double fajr;                 // dawn
    double shorooq;              // sunrise
    double dhuhr;                // noon
    double asr;                  // afternoon
    double maghrib;              // sunset
    double isha;                 // night
    double fajrVariant;          // dawn by the angle where reached, else by the day's night share
    double ishaVariant;          // night, built the same way
    double morningAltitudeTime;  // before noon, the sun at morningAltitude above the horizon
};

// Afternoon hour angle did not exist (the afternoon was put 3.5 hours after noon).
static const int kAfternoonFallback = 0;
static const int kPrayerTimesExact = 1;

// Fills slots 1..9 of `times` for the Gregorian date at the place of `parameters`.
// Returns kPrayerTimesExact, or kAfternoonFallback when the afternoon's hour angle did
// not exist.
int ComputePrayerTimes(int year, int month, int day, const PrayerParameters* parameters,
                       PrayerTimesOfDay* times);

// Shares of the night (sunset to next sunrise) at the reference latitude on the given
// date: from sunset to night (`ishaFraction`) and from dawn to sunrise (`fajrFraction`).
// Hour-angle cosines beyond -1..1 are clamped, so both are always numbers.
void NightFractions(int year, int month, int day, const PrayerParameters* parameters,
                    double* ishaFraction, double* fajrFraction);
