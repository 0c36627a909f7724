#include "engine/conventions.h"

#include "engine/precise_prayer_times.h"

#include <cstring>

// The classic convention's margin and height, as the monthly report always used them.
static const double kClassicOffsetHours = 0.016388;   // about 59 seconds
static const double kClassicElevation = 300.0;        // metres
// Night a fixed time after Maghrib: 90 minutes; Umm al-Qura takes 120 in Ramadan.
static const double kNinetyMinutes = 90.0;
static const double kRamadanMinutes = 120.0;

// Angles as each authority publishes them (see prayer-times.html for the sources).
const CalculationConvention kConventions[] = {
    {"classic", "Classic, Dovenar's own", 19.0, 0.0, kNinetyMinutes, 0.0, 0.0, kClassicOffsetHours,
     kClassicElevation},
    {"mwl", "Muslim World League", 18.0, 17.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"isna", "Islamic Society of North America", 15.0, 15.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"egypt", "Egyptian General Authority of Survey", 19.5, 17.5, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"makkah", "Umm al-Qura University, Makkah", 18.5, 0.0, kNinetyMinutes, kRamadanMinutes, 0.0, 0.0, 0.0},
    {"karachi", "University of Islamic Sciences, Karachi", 18.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"tehran", "Institute of Geophysics, University of Tehran", 17.7, 14.0, 0.0, 0.0, 4.5, 0.0, 0.0},
    {"jafari", "Shia Ithna Ashari, Leva Institute, Qum", 16.0, 14.0, 0.0, 0.0, 4.0, 0.0, 0.0},
    {"dubai", "Dubai", 18.2, 18.2, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"kuwait", "Kuwait", 18.0, 17.5, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"qatar", "Qatar", 18.0, 0.0, kNinetyMinutes, 0.0, 0.0, 0.0, 0.0},
    {"singapore", "Majlis Ugama Islam Singapura, MUIS", 20.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"turkey", "Diyanet, Turkey", 18.0, 17.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"france", "Union des Organisations Islamiques de France, UOIF", 12.0, 12.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"russia", "Spiritual Administration of Muslims of Russia", 16.0, 15.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};
const int kConventionCount = sizeof kConventions / sizeof kConventions[0];

const CalculationConvention* FindConvention(const char* name)
{
    if (name == nullptr) return nullptr;
    for (int i = 0; i < kConventionCount; ++i) {
        if (std::strcmp(kConventions[i].name, name) == 0) return &kConventions[i];
    }
    return nullptr;
}

const AsrSchool kAsrSchools[] = {{"standard", 1.0}, {"hanafi", 2.0}};
const int kAsrSchoolCount = sizeof kAsrSchools / sizeof kAsrSchools[0];

int FindAsrSchool(const char* name)
{
    if (name == nullptr) return -1;
    for (int i = 0; i < kAsrSchoolCount; ++i) {
        if (std::strcmp(kAsrSchools[i].name, name) == 0) return i;
    }
    return -1;
}

const char* const kHighLatitudeRuleNames[] = {"reference", "middle", "seventh", "angle"};
const int kHighLatitudeRuleCount = sizeof kHighLatitudeRuleNames / sizeof kHighLatitudeRuleNames[0];

int FindHighLatitudeRule(const char* name)
{
    if (name == nullptr) return -1;
    for (int i = 0; i < kHighLatitudeRuleCount; ++i) {
        if (std::strcmp(kHighLatitudeRuleNames[i], name) == 0) return i;
    }
    return -1;
}
