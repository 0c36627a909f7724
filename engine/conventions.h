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

struct CalculationConvention {
    const char* name;             // as the command line and the settings file spell it
    const char* title;            // in full words, for the options page
    double fajrDegrees;           // the sun's depression at dawn
    double ishaDegrees;           // at night; 0 = night a fixed interval after Maghrib
    double ishaMinutes;           // that interval
    double ramadanIshaMinutes;    // the interval in the month of Ramadan; 0 = as ishaMinutes
    double maghribDegrees;        // Maghrib below the horizon; 0 = at sunset
    double offsetHours;           // added to every time but sunrise
    double elevationMetres;       // the observer's default height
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

// Names of the high-latitude rules, indexed by HighLatitudeRule (precise_prayer_times.h).
extern const char* const kHighLatitudeRuleNames[];
extern const int kHighLatitudeRuleCount;
// The rule of that name, or -1.
int FindHighLatitudeRule(const char* name);
