// The further times of one day (engine/further_times.h) for the timetable, the exports
// and the command line: made from the day's and the next day's times as ComputeDayTimes
// gives them, each on the clock in force at its moment, as the prayer times are.
#pragma once

#include "dovenar/report/month_times.h"
#include "engine/further_times.h"

#include <cstdint>

enum FurtherTimeSlot {
    kFurtherImsak,
    kFurtherMidnight,
    kFurtherLastThird,
    kFurtherIshraq,
    kFurtherSunriseWindowStart,
    kFurtherSunriseWindowEnd,
    kFurtherZawalWindowStart,
    kFurtherZawalWindowEnd,
    kFurtherSunsetWindowStart,
    kFurtherSunsetWindowEnd,
    kFurtherTimeCount
};
static const int kFurtherSingleTimes = 4;   // imsak, midnight, lastThird, ishraq; then the windows' ends
static const int kFurtherWindows = 3;

extern const char* const kFurtherTimeKeys[kFurtherSingleTimes];   // "imsak", "midnight", "lastThird", "ishraq"
extern const char* const kFurtherTimeTitles[kFurtherSingleTimes]; // "Imsak", "Midnight", "Last third", "Ishraq"
extern const char* const kFurtherWindowKeys[kFurtherWindows];     // "forbiddenSunrise", "forbiddenZawal", "forbiddenSunset"
// The ten slots' names as the command line's text output and the CSV columns spell them.
extern const char* const kFurtherSlotKeys[kFurtherTimeCount];

struct FurtherDayTimes {
    double times[kFurtherTimeCount];                // hours from the date's midnight (past 24 for the night), NaN where none
    std::int32_t offsetMinutes[kFurtherTimeCount];  // the clock each time is on, minutes east
};

// `today` and `tomorrow` are ComputeDayTimes's for the date and the next one, by one
// convention on the same clock; the night and the windows follow the sun's own rising
// and setting whichever it is (the rules carry what the convention says of them).
void ComputeFurtherDayTimes(double latitude, double longitude, const TimesClock& clock,
                            const FurtherTimesRules* rules, const DayTimes& today, const DayTimes& tomorrow,
                            FurtherDayTimes* out);

// The instant of one of them, seconds of UTC since 1970; false where it does not exist.
bool FurtherTimeInstant(const DayTimes& today, const FurtherDayTimes& further, int slot, std::int64_t* utcSeconds);
