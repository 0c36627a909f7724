// One month of prayer times as the printable timetable and the exports need them: each
// day's civil date, weekday, Hijri date and six times, with the clock offset each time is
// on, and what to say of the place and the way the times were computed.
#pragma once

#include "engine/convention_times.h"

#include <cstdint>

static const int kTimesPerDay = 6;   // dawn, sunrise, noon, afternoon, sunset, night
static const int kMaxMonthDays = 31;

// Names of the six times in the exports, and as people read them.
extern const char* const kTimeKeys[kTimesPerDay];     // "fajr", "sunrise", "dhuhr", ...
extern const char* const kTimeTitles[kTimesPerDay];   // "Fajr", "Sunrise", "Dhuhr", ...

struct DayTimes {
    int year, month, day;
    int weekday;                          // 0 = Sunday
    int hijriYear, hijriMonth, hijriDay;  // 0, 0, 0 outside the Hijri table
    double times[kTimesPerDay];           // hours from local midnight, as the report has them
    std::int32_t offsetMinutes[kTimesPerDay];  // the clock each time is on, minutes east
    // The engine's three further times on the same clock: the dawn and night of the
    // second angle, and the moment the sun stands at the morning altitude.
    double fajrVariant, ishaVariant, morningAltitudeTime;
    std::int32_t noonOffsetMinutes;       // the clock in force at local noon
    bool clockChanges;                    // the clocks change on this day
};

// What the timetable's title and the exports say of the place and the computation.
struct TimetableLabels {
    char town[260];
    double latitude, longitude;           // degrees, north and east positive
    char zone[64];                        // "Europe/London", or "" for a plain offset
    char method[16];                      // the convention's short name, "classic"
    char methodTitle[96];                 // in full words
    char asr[16];                         // "standard" or "hanafi"
    char highLatitude[20];                // "reference", "middle", ... "nearest-latitude"
};

struct MonthTimes {
    int year, month;
    int dayCount;
    DayTimes days[kMaxMonthDays];
};

// The clock the times are on: a zone of common/time_zone.h (zone >= 0), each day on the
// offset in force at its local noon and a time past that day's clock change moved to the
// new clock, as the monthly report has it; or (zone -1) a fixed offset, minutes east.
struct TimesClock {
    int zone;
    std::int32_t offsetMinutes;
};

// A fixed offset given in hours east, to the nearest minute; an offset that is not a
// number or lies beyond two days either way is taken as none (UTC), so no arithmetic on
// it can overflow.
TimesClock FixedOffsetClock(double hours);

// The one computation of a day's times on a clock, used by the monthly report, the
// timetable and its exports, the Today page, the reminders and every command line: the
// six times (and the engine's three further ones) of one day by the user's convention
// (null: classic), each on the clock in force at its moment, with that clock's offset;
// the date's weekday and its Hijri date shifted by the user's adjustment.
void ComputeDayTimes(double latitude, double longitude, const TimesClock& clock, const ConventionChoice* convention,
                     int year, int month, int day, int hijriAdjustDays, DayTimes* out);

// The month of them. False for a month outside 1..12.
bool ComputeMonthTimes(double latitude, double longitude, const TimesClock& clock, const ConventionChoice* convention,
                       int year, int month, int hijriAdjustDays, MonthTimes* out);

// A zone's offset at 12:00 local time of a day, in hours: the day's times are computed
// with it. A time t of that day on this offset whose moment lies on the other side of a
// clock change of the day: shifted by the difference of the two offsets (a time that is
// no clock time, a marker or not a number, stays as it is).
double ZoneDayOffsetHours(int zone, int year, int month, int day);
double OnZoneClockInForce(int zone, int year, int month, int day, double dayOffsetHours, double t);

// The civil date at a UTC instant on a clock: a zone's offset in force at that instant, or the plain one.
void CivilDateOnClock(std::int64_t utcSeconds, const TimesClock& clock, int* year, int* month, int* day);

// The UTC instant of a wall-clock time (hours from local midnight) of a civil date on a
// clock: a time a clock change skips or repeats takes the offset from before the change.
std::int64_t InstantOnClock(const TimesClock& clock, int year, int month, int day, double hours);

// The labels of the classic convention for a place on a plain offset.
void ClassicTimetableLabels(const char* town, double latitude, double longitude, TimetableLabels* labels);

// The labels of a place on a clock by a convention (null: classic): the zone's name when
// it is a zone; the convention's name and title, its Asr school and the high-latitude
// rule that applies at the latitude.
void ClockTimetableLabels(const char* town, double latitude, double longitude, const TimesClock& clock,
                          const ConventionChoice* convention, TimetableLabels* labels);

// A time as the report prints it, hours and minutes cut toward zero, wrapped into the
// day (a night at 24:40 is "00:40"); false where the time does not exist.
bool FormatClockTime(double hours, char text[6]);

// The civil date on a clock `offsetMinutes` east at a UTC instant (seconds since 1970),
// and the second of that day.
void CivilDateAt(std::int64_t utcSeconds, std::int32_t offsetMinutes, int* year, int* month, int* day,
                 int* secondOfDay = nullptr);

// The instant of a time of a day, in seconds of UTC since 1970-01-01, the fraction of a
// second cut off (as the report cuts the minutes: the instant lies in the minute shown);
// false where the time does not exist.
bool TimeInstant(const DayTimes& day, int slot, std::int64_t* utcSeconds);
