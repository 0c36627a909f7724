// The prayer times with the sun taken at each time's own moment, for the conventions
// other than the classic one. It reads the same PrayerParameters record as
// ComputePrayerTimes, with two rules more (PreciseRules), and fills the same record.
//
// Every time is the moment when the sun stands at its altitude, its declination and the
// equation of time taken at that moment (interpolated across the day from the sun's
// place at three moments, see solar_position.h), iterated until a pass moves the time
// by less than a second. Differences to ComputePrayerTimes:
//   - the observer's height (sunriseHeight, sunsetHeight) lowers the horizon of sunrise
//     and sunset at every latitude, and nothing else;
//   - offsetHours is added to every time but sunrise;
//   - a time that does not exist is NaN (the sun does not rise, set, or reach the
//     afternoon altitude), except where the high-latitude rule places it;
//   - fajrVariant and ishaVariant are the angles' own times where the sun reaches them,
//     else the rule's; morningAltitudeTime as ComputePrayerTimes defines it.
// Nothing keeps state or allocates.
#pragma once

#include "engine/prayer_times.h"

// How dawn and night are placed where the sun sinks too little below the horizon.
enum HighLatitudeRule {
    // The classic rule of ComputePrayerTimes: the whole day at the reference latitude
    // when the day lasts 1 hour or less or 23 hours or more; from 48 degrees on, a
    // shallow or unreached angle by the share of the night that it takes at the
    // reference latitude on the solstice; below 48 degrees only an unreached angle.
    kHighLatitudeReference = 0,
    // Night = sunset to the next sunrise (24 hours less the day). Dawn is the later of
    // its angle's time and sunrise less a portion of the night, night the earlier of its
    // angle's (or interval's) time and sunset plus the portion, on every day; an angle
    // that is not reached gives the portion alone. The portion is:
    kHighLatitudeMiddle = 1,    // half the night
    kHighLatitudeSeventh = 2,   // a seventh of the night
    kHighLatitudeAngle = 3,     // angle / 60 of the night (degrees); an interval night is not bounded
    // The Moonsighting Committee's: dawn no earlier than sunrise less seasonalFajrHours,
    // night no later than sunset plus seasonalIshaHours (its minutes by latitude and
    // season), the minutes alone where the angle is not reached; from 55 degrees of
    // latitude on, a seventh of the night.
    kHighLatitudeSeasonal = 4,
    // Where the sun does not reach the angle: the time of the same date at
    // nearestLatitude on the same meridian (where it does not reach it there either, the
    // middle of the night); on a day without sunrise or sunset, every time of that
    // latitude.
    kHighLatitudeNearestLatitude = 5,
    // Where the sun does not reach the angle: its time on the nearest date on which it
    // does and the sun rises and sets (the middle of the night where no date within half
    // a year does); on a day without sunrise or sunset, every time of that date.
    kHighLatitudeNearestDay = 6,
};
// With every rule, night never comes before Maghrib (a Maghrib angle below the horizon
// can lie later than the bound of the night at high latitudes in summer).

struct PreciseRules {
    double maghribAngle;   // radians below the horizon for sunset (Maghrib); 0 = at sunset itself
    int highLatitudeRule;  // HighLatitudeRule
    double nearestLatitude;     // radians, magnitude, for kHighLatitudeNearestLatitude
    double seasonalFajrHours;   // for kHighLatitudeSeasonal
    double seasonalIshaHours;
};

// Fills slots 1..9 of `times`. Returns kPrayerTimesExact, or kAfternoonFallback when the
// afternoon time does not exist (it is then NaN).
int ComputePrayerTimesPrecise(int year, int month, int day, const PrayerParameters* parameters,
                              const PreciseRules* rules, PrayerTimesOfDay* times);
