// "Match my mosque": the convention that reproduces a timetable best. The timetable gives
// each day's six times on the clock (whole minutes, NaN where it gives none); the fit
// tries every method with either Asr school, as published and with whole-minute
// adjustments under each rounding, then Fajr and Isha by custom angles (10 to 20 degrees
// in tenths) or Isha by an interval after Maghrib, and keeps the best: the least sum of
// minute differences, the fewer options on a tie. Portable; the command line's "fit" and
// the options page's dialog call it.
#pragma once

#include "engine/convention_times.h"

#include <cstddef>

static const int kLeastFitDays = 7;

struct FitDay {
    int year, month, day;
    double zoneHours;                 // the clock of that day, hours east
    double givenMinutes[kMinuteTimes];   // minutes after local midnight; NaN = none given
};

struct FitResult {
    ConventionChoice choice;          // what reproduces the timetable
    int timesCompared;
    int timesOnTheMinute;             // no difference
    int timesWithinAMinute;           // a difference of at most one minute
    double sumOfDifferences;          // minutes
    int largestDifference;            // minutes
};

// False where fewer than kLeastFitDays days give a time. `differences` (count x 6, may be
// null) receives computed minus given minutes of each time, 0 where none was given.
bool FitConvention(double latitudeDegrees, double longitudeDegrees, const FitDay* days, int count, FitResult* result,
                   int* differences);

// The same differences for a given choice (as "day" would print the times).
void ConventionDifferences(double latitudeDegrees, double longitudeDegrees, const FitDay* days, int count,
                           const ConventionChoice* choice, FitResult* result, int* differences);

// The command-line options that give `choice`: "--method mwl --adjust fajr=2,isha=-1
// --rounding up" (only what differs from the method as published).
void ConventionOptionsText(const ConventionChoice* choice, char* text, std::size_t size);
