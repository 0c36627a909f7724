// The further times of a day beside the five prayers: Imsak (the end of the meal before
// the fast), the middle and the last third of the night, Ishraq (Duha begins), and the
// three windows in which the voluntary prayer is not made: from sunrise until the sun
// has risen, the zawal just before Dhuhr, and from the sun's yellowing until sunset.
// They are derived from the day's prayer times as the user's convention gives them and
// from the sun's altitude. Nothing keeps state or allocates.
#pragma once

#include "engine/conventions.h"

struct FurtherTimesRules {
    double imsakMinutes;       // Imsak this long before Fajr
    double ishraqDegrees;      // Ishraq: the sun's centre this high after sunrise
    double zawalMinutes;       // the zawal window: this long before Dhuhr until Dhuhr
    double yellowingDegrees;   // the yellowing: the sun's centre this high before sunset
    bool nightToFajr;          // the night runs from sunset to Fajr, else to sunrise
};

static const double kDefaultImsakMinutes = 10.0;
static const double kDefaultIshraqDegrees = 4.5;
static const double kDefaultZawalMinutes = 10.0;
static const double kDefaultYellowingDegrees = 4.5;

// The defaults, and the night of the convention: sunset to Fajr for the Tehran and Qum
// (jafari) conventions, sunset to sunrise for the others.
void SetDefaultFurtherTimesRules(const CalculationConvention* convention, FurtherTimesRules* rules);

// The day's times the further ones are made from, in hours on one fixed clock
// `zoneHours` east of Greenwich, counted from the date's midnight (NaN where a time does
// not exist). `sunset` is the sun's setting itself: the convention's Maghrib where that
// is sunset, else SunAltitudeTime's. The next day's Fajr and sunrise are on the same
// clock, so they lie past 24.
struct FurtherTimesInput {
    double fajr, sunrise, dhuhr, sunset;
    double nextFajr, nextSunrise;
};

struct TimeWindow {
    double start, end;
};

struct FurtherTimes {
    double imsak, midnight, lastThird, ishraq;   // hours on the same clock, NaN where not defined
    TimeWindow sunriseWindow;                     // sunrise to Ishraq
    TimeWindow zawalWindow;                       // Dhuhr - zawal minutes to Dhuhr
    TimeWindow sunsetWindow;                      // the yellowing to sunset
};

// The clock time (hours from the date's midnight on a clock `zoneHours` east) at which
// the sun's centre stands `altitudeDegrees` above the horizon (below when negative), in
// the morning when `rising`, else in the afternoon; NaN when it does not on that day.
// No refraction: an altitude of sunset is given with it (-0.8333 degrees).
double SunAltitudeTime(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                       double zoneHours, double altitudeDegrees, bool rising);

void ComputeFurtherTimes(int year, int month, int day, double latitudeDegrees, double longitudeDegrees,
                         double zoneHours, const FurtherTimesInput* input, const FurtherTimesRules* rules,
                         FurtherTimes* out);
