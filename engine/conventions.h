// The calculation conventions a user may choose: the sun's depression at dawn and
// night (or night a fixed time after sunset), Maghrib below the horizon, the safety
// margin and the observer's height each one takes by default. Sources and parameters
// are listed for users in dovenar/resources/prayer-times.html.
//
// `classic` is this program's own convention and the default: 19 degrees, night 90
// minutes after sunset, 300 m height, 0.016388 hours added, the reference-latitude rule,
// computed by ComputePrayerTimes with the sun of the day's midnight. Every other
// convention is computed with the sun at each time's own moment
// (ComputePrayerTimesPrecise), no margin and no height unless the user sets one.
#pragma once

// How a convention brings a time to the minute.
enum MinuteRounding {
    kRoundingCut = 0,       // left to the printer, which cuts (classic, as it always was)
    kRoundingNearest = 1,
    kRoundingUp = 2,        // the next whole minute unless already on one
    kRoundingDown = 3,
};
static const int kMinuteTimes = 6;   // fajr, sunrise, dhuhr, asr, maghrib, isha

// What a user may set on a convention, on the command line and in the options page alike.
static const long kMostAdjustMinutes = 120;          // either way
static const double kHighestElevationMetres = 9000.0;
static const double kLeastTwilightDegrees = 0.0;     // exclusive: 0 would mean an interval
static const double kMostTwilightDegrees = 30.0;
static const double kMostIshaIntervalMinutes = 300.0;
static const double kMostNearestLatitudeDegrees = 65.0;

struct CalculationConvention {
    const char* name;             // as the command line and the settings file spell it
    const char* title;            // in full words, for the options page
    double fajrDegrees;           // the sun's depression at dawn
    double ishaDegrees;           // at night; 0 = night a fixed interval after Maghrib
    double ishaMinutes;           // that interval
    double ramadanIshaMinutes;    // the interval in the month of Ramadan; 0 = as ishaMinutes
    double maghribDegrees;        // Maghrib below the horizon; 0 = at sunset
    double offsetHours;           // added to every time but sunrise
    double elevationMetres;       // the observer's default height (its horizon)
    // The authority's own minutes added to each time (fajr, sunrise, dhuhr, asr, maghrib,
    // isha) and its rounding of each to the minute; where it says nothing, the safe side:
    // a prayer's start up, sunrise down.
    double offsetMinutes[kMinuteTimes];
    signed char rounding[kMinuteTimes];
    int highLatitudeRule;         // its own rule (HighLatitudeRule), or -1: middle below 48, seventh from 48
    double latitudeLimitDegrees;  // places further from the equator are computed at this latitude; 0 = none
    const char* source;           // who publishes it
};

extern const CalculationConvention kConventions[];
extern const int kConventionCount;
// kConventions[kClassicConvention] is the default.
static const int kClassicConvention = 0;

// The convention of that name (exact, lower case), or null.
const CalculationConvention* FindConvention(const char* name);

// Asr schools: the shadow's growth beyond its noon length, in object lengths.
struct AsrSchool {
    const char* name;
    double shadowFactor;
};
extern const AsrSchool kAsrSchools[];
extern const int kAsrSchoolCount;
static const int kStandardAsrSchool = 0;   // shadow factor 1 (Shafi'i, Maliki, Hanbali)
static const int kHanafiAsrSchool = 1;     // shadow factor 2
// Index into kAsrSchools, or -1.
int FindAsrSchool(const char* name);

// Isha by the Moonsighting Committee's seasonal rule: which twilight ends it.
enum Shafaq { kShafaqGeneral = 0, kShafaqAhmer = 1, kShafaqAbyad = 2 };
extern const char* const kShafaqNames[];
extern const int kShafaqCount;
int FindShafaq(const char* name);

// Names of the rounding modes the command line takes, indexed by MinuteRounding (cut
// has no name: it is classic's own).
extern const char* const kRoundingNames[];
int FindRounding(const char* name);   // kRoundingNearest.., or -1

// Names of the high-latitude rules, indexed by HighLatitudeRule (precise_prayer_times.h).
extern const char* const kHighLatitudeRuleNames[];
extern const int kHighLatitudeRuleCount;
// The same, each within 15 characters ("nearest-lat"), for the settings file.
extern const char* const kHighLatitudeRuleShortNames[];
// The rule of that name or short name, or -1.
int FindHighLatitudeRule(const char* name);
