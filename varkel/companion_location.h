// The place the companion tool works for, and the date its report is made for. The tool
// keeps one of each for its run (at its window edge); nothing is saved between runs.
#pragma once

#include "varkel/companion_settings.h"

#include <cstdint>

static const int kTownNameCapacity = 100;   // at most 99 characters and the terminator

struct CompanionLocationRecord {
    char townName[kTownNameCapacity];
    int north;              // 1: latitude is north (south is its opposite)
    int south;
    int east;               // 1: longitude is east (west is its opposite)
    int west;
    int daylight;           // 1: the daylight-saving hour is added on the days of the rule
    uint8_t latitudeDegrees;
    uint8_t latitudeMinutes;
    uint8_t longitudeDegrees;
    uint8_t longitudeMinutes;
    double timeZone;        // hours east of Greenwich
    int highLatitudeChoice; // index of kCompanionHighLatitudeChoiceRules; 0 the default
};

// The built-in place: "Sampletown", 45 49' N, 15 59' E, zone 1.0, daylight on.
extern const CompanionLocationRecord kBuiltInCompanionLocation;

struct CompanionDate {
    int year;
    int month;   // 1..12
    int day;
};

// The report date for the month and year chosen in the input dialog: that month with
// today's day, cut to the month's length (31 January chosen in February gives 28 or 29).
CompanionDate ChooseReportDate(int year, int month, const CompanionDate& todayUtc);

// The companion engine's settings for `location`: the fixed rules, latitude and
// west-positive longitude in radians, the time zone, the daylight-saving switch and the
// high-latitude rule of the place's choice (the default for a choice out of range).
CompanionEngineSettings CompanionSettingsForLocation(const CompanionLocationRecord& location);
