#include "engine/conventions.h"

#include "engine/precise_prayer_times.h"

#include <cstring>

// The classic convention's margin and height, as the monthly report always used them.
static const double kClassicOffsetHours = 0.016388;   // about 59 seconds
static const double kClassicElevation = 300.0;        // metres
// Night a fixed time after Maghrib: 90 minutes; Umm al-Qura takes 120 in Ramadan.
static const double kNinetyMinutes = 90.0;
static const double kRamadanMinutes = 120.0;

// Rounding: where the authority says nothing, the safe side (prayers up, sunrise down);
// classic leaves the printer to cut, as it always did.
#define SAFE_ROUNDING {kRoundingUp, kRoundingDown, kRoundingUp, kRoundingUp, kRoundingUp, kRoundingUp}
#define CUT_ROUNDING {kRoundingCut, kRoundingCut, kRoundingCut, kRoundingCut, kRoundingCut, kRoundingCut}
#define NO_MINUTES {0, 0, 0, 0, 0, 0}
static const int kOwnRule = -1;
// Moonsighting Committee: above 60 degrees the times are those of 60 degrees.
static const double kMoonsightingLatitudeLimit = 60.0;

// Angles, minutes and rounding as each authority publishes them (prayer-times.html
// lists the sources for users).
const CalculationConvention kConventions[] = {
    {"classic", "Classic, Dovenar's own", 19.0, 0.0, kNinetyMinutes, 0.0, 0.0, kClassicOffsetHours,
     kClassicElevation, NO_MINUTES, CUT_ROUNDING, kHighLatitudeReference, 0.0, "this program's own rules"},
    {"mwl", "Muslim World League", 18.0, 17.0, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES, SAFE_ROUNDING, kOwnRule, 0.0,
     "Muslim World League, Makkah"},
    {"isna", "Islamic Society of North America", 15.0, 15.0, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES, SAFE_ROUNDING,
     kOwnRule, 0.0, "Islamic Society of North America (Fiqh Council of North America)"},
    {"egypt", "Egyptian General Authority of Survey", 19.5, 17.5, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES,
     SAFE_ROUNDING, kOwnRule, 0.0, "Egyptian General Authority of Survey"},
    {"makkah", "Umm al-Qura University, Makkah", 18.5, 0.0, kNinetyMinutes, kRamadanMinutes, 0.0, 0.0, 0.0,
     NO_MINUTES, SAFE_ROUNDING, kOwnRule, 0.0, "Umm al-Qura University, Makkah"},
    {"karachi", "University of Islamic Sciences, Karachi", 18.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES,
     SAFE_ROUNDING, kOwnRule, 0.0, "University of Islamic Sciences, Karachi"},
    {"tehran", "Institute of Geophysics, University of Tehran", 17.7, 14.0, 0.0, 0.0, 4.5, 0.0, 0.0, NO_MINUTES,
     SAFE_ROUNDING, kOwnRule, 0.0, "Institute of Geophysics, University of Tehran"},
    {"jafari", "Shia Ithna Ashari, Leva Institute, Qum", 16.0, 14.0, 0.0, 0.0, 4.0, 0.0, 0.0, NO_MINUTES,
     SAFE_ROUNDING, kOwnRule, 0.0, "Leva Research Institute, Qum"},
    // Awqaf's timetables for Dubai: sunrise 3 minutes early, Dhuhr, Asr and Maghrib 3 late.
    {"dubai", "Dubai", 18.2, 18.2, 0.0, 0.0, 0.0, 0.0, 0.0, {0, -3, 3, 3, 3, 0}, SAFE_ROUNDING, kOwnRule, 0.0,
     "Islamic Affairs and Charitable Activities Department, Dubai"},
    {"kuwait", "Kuwait", 18.0, 17.5, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES, SAFE_ROUNDING, kOwnRule, 0.0,
     "Ministry of Awqaf, Kuwait"},
    {"qatar", "Qatar", 18.0, 0.0, kNinetyMinutes, 0.0, 0.0, 0.0, 0.0, NO_MINUTES, SAFE_ROUNDING, kOwnRule, 0.0,
     "Ministry of Awqaf, Qatar"},
    // MUIS rounds every prayer up (sunrise down, the safe side).
    {"singapore", "Majlis Ugama Islam Singapura, MUIS", 20.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES,
     SAFE_ROUNDING, kOwnRule, 0.0, "MUIS, Singapore"},
    // Diyanet's temkin: sunrise 7 minutes early, Dhuhr 5, Asr 4 and Maghrib 7 late.
    {"turkey", "Diyanet, Turkey", 18.0, 17.0, 0.0, 0.0, 0.0, 0.0, 0.0, {0, -7, 5, 4, 7, 0}, SAFE_ROUNDING,
     kOwnRule, 0.0, "Presidency of Religious Affairs (Diyanet), Turkey"},
    {"france", "Union des Organisations Islamiques de France, UOIF", 12.0, 12.0, 0.0, 0.0, 0.0, 0.0, 0.0,
     NO_MINUTES, SAFE_ROUNDING, kOwnRule, 0.0, "UOIF, France"},
    {"russia", "Spiritual Administration of Muslims of Russia", 16.0, 15.0, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES,
     SAFE_ROUNDING, kOwnRule, 0.0, "Spiritual Administration of Muslims of Russia"},
    // 18 degrees bounded by the seasonal minutes, a seventh of the night from 55 degrees.
    {"moonsighting", "Moonsighting Committee Worldwide", 18.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0, {0, 0, 5, 0, 3, 0},
     SAFE_ROUNDING, kHighLatitudeSeasonal, kMoonsightingLatitudeLimit, "Moonsighting Committee Worldwide"},
    // Its timetables put Fajr on the minute below and Dhuhr 5 minutes after the transit.
    {"morocco", "Ministry of Habous and Islamic Affairs, Morocco", 19.0, 17.0, 0.0, 0.0, 0.0, 0.0, 0.0,
     {0, 0, 5, 0, 0, 0}, {kRoundingDown, kRoundingDown, kRoundingUp, kRoundingUp, kRoundingUp, kRoundingUp},
     kOwnRule, 0.0, "Ministry of Habous and Islamic Affairs, Morocco"},
    {"gulf", "Gulf region", 19.5, 0.0, kNinetyMinutes, 0.0, 0.0, 0.0, 0.0, NO_MINUTES, SAFE_ROUNDING, kOwnRule,
     0.0, "the Gulf states' common 19.5 degrees and 90 minutes"},
    {"jakim", "Jabatan Kemajuan Islam Malaysia, JAKIM", 20.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES,
     SAFE_ROUNDING, kOwnRule, 0.0, "JAKIM, Malaysia"},
    // Its ihtiyat: 2 minutes on the safe side of every time, then up to the minute.
    {"kemenag", "Kementerian Agama, Indonesia, KEMENAG", 20.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0, {2, -2, 2, 2, 2, 2},
     SAFE_ROUNDING, kOwnRule, 0.0, "Ministry of Religious Affairs (Kementerian Agama), Indonesia"},
    {"tunisia", "Ministry of Religious Affairs, Tunisia", 18.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0, NO_MINUTES,
     SAFE_ROUNDING, kOwnRule, 0.0, "Ministry of Religious Affairs, Tunisia"},
    {"algeria", "Ministry of Religious Affairs and Awqaf, Algeria", 18.0, 17.0, 0.0, 0.0, 0.0, 0.0, 0.0,
     {0, 0, 0, 0, 3, 0}, SAFE_ROUNDING, kOwnRule, 0.0, "Ministry of Religious Affairs and Awqaf, Algeria"},
    {"jordan", "Ministry of Awqaf, Jordan", 18.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0.0, {0, 0, 0, 0, 5, 0}, SAFE_ROUNDING,
     kOwnRule, 0.0, "Ministry of Awqaf and Islamic Affairs, Jordan"},
    // Isha 77 minutes after a Maghrib taken 3 minutes after sunset.
    {"portugal", "Comunidade Islamica de Lisboa", 18.0, 0.0, 77.0, 0.0, 0.0, 0.0, 0.0, {0, 0, 0, 0, 3, 3},
     SAFE_ROUNDING, kOwnRule, 0.0, "Lisbon Islamic Community"},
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

const char* const kHighLatitudeRuleNames[] = {"reference", "middle",           "seventh",    "angle",
                                               "seasonal",  "nearest-latitude", "nearest-day"};
const int kHighLatitudeRuleCount = sizeof kHighLatitudeRuleNames / sizeof kHighLatitudeRuleNames[0];

// The names again where a name must fit 15 characters (the settings block's field).
const char* const kHighLatitudeRuleShortNames[] = {"reference", "middle",      "seventh",    "angle",
                                                   "seasonal",  "nearest-lat", "nearest-day"};

int FindHighLatitudeRule(const char* name)
{
    if (name == nullptr) return -1;
    for (int i = 0; i < kHighLatitudeRuleCount; ++i) {
        if (std::strcmp(kHighLatitudeRuleNames[i], name) == 0) return i;
        if (std::strcmp(kHighLatitudeRuleShortNames[i], name) == 0) return i;
    }
    return -1;
}

const char* const kShafaqNames[] = {"general", "ahmer", "abyad"};
const int kShafaqCount = sizeof kShafaqNames / sizeof kShafaqNames[0];

int FindShafaq(const char* name)
{
    if (name == nullptr) return -1;
    for (int i = 0; i < kShafaqCount; ++i) {
        if (std::strcmp(kShafaqNames[i], name) == 0) return i;
    }
    return -1;
}

const char* const kRoundingNames[] = {"", "nearest", "up", "down"};

int FindRounding(const char* name)
{
    if (name == nullptr) return -1;
    for (int i = kRoundingNearest; i <= kRoundingDown; ++i) {
        if (std::strcmp(kRoundingNames[i], name) == 0) return i;
    }
    return -1;
}
