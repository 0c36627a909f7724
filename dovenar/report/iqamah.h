// Congregation times (iqamah, jama'ah): when the mosque prays each prayer, by a rule per
// prayer, and the Friday prayer's times. A rule is none, a number of minutes after the
// time begins (rounded up to the next few minutes if asked), or a fixed clock time, which
// may carry "never before N minutes after the time": a fixed time earlier than that is
// moved there; without the rule a fixed time before the time begins is refused for that
// day. A fixed time may also be given per month ("dhuhr=13:30@1-3,13:00@4-9,13:30@10-12":
// each time, with its own "never before" if any, for the months of the Gregorian year
// after its @); a month without one has no congregation time. The rules are read from
// and written as text: "fajr=+20,dhuhr=13:30,isha=20:00/10" and "13:15,14:00" for the
// Friday prayers.
#pragma once

#include "dovenar/report/month_times.h"

#include <cstddef>
#include <cstdint>

enum IqamahKind { kIqamahNone, kIqamahAfter, kIqamahFixed, kIqamahMonthly };

static const int kMonthsPerYear = 12;

struct IqamahRule {
    int kind;               // IqamahKind
    int minutes;            // after: minutes after the time; fixed: minute of the day (0..1439)
    int notBeforeMinutes;   // fixed: never before this many minutes after the time; -1: no such rule
    // monthly: each month's (January first) minute of the day and "never before"; -1: none
    std::int16_t monthMinutes[kMonthsPerYear];
    std::int16_t monthNotBefore[kMonthsPerYear];
};

static const int kMaxJumuahTimes = 3;
static const int kLongestIqamahDelay = 180;   // minutes after the time, and the "never before" rule

struct IqamahRules {
    IqamahRule prayers[kTimesPerDay];   // by slot; sunrise never has one
    int roundMinutes;                   // round an "after" time up to this many minutes (1: not at all)
    int jumuahCount;
    int jumuahMinutes[kMaxJumuahTimes]; // minutes of the day, in the order given
};

// No congregation times, no rounding, no Friday prayers.
void SetNoIqamahRules(IqamahRules* rules);
bool HasIqamahRules(const IqamahRules& rules);

// "PRAYER=RULE,...": PRAYER one of fajr, dhuhr, asr, maghrib, isha, each at most once;
// RULE "+N" (N minutes, 0..180), "HH:MM", "HH:MM/N", or per month one or more
// "HH:MM@M" / "HH:MM@M-M" / "HH:MM/N@M-M" joined by commas, each month at most once.
// False with a message of one line.
bool ParseIqamahRules(const char* text, IqamahRules* rules, char* message, std::size_t size);
// Up to three "HH:MM" separated by commas.
bool ParseJumuahTimes(const char* text, IqamahRules* rules, char* message, std::size_t size);
// The minutes an "after" time is rounded up to: 1..60, a whole part of an hour.
bool IsIqamahRounding(long minutes);

// The rules written back as ParseIqamahRules and ParseJumuahTimes read them ("" for none).
void FormatIqamahRules(const IqamahRules& rules, char* text, std::size_t size);
void FormatJumuahTimes(const IqamahRules& rules, char* text, std::size_t size);

struct IqamahDay {
    bool has[kTimesPerDay];                 // a congregation time on this day
    bool refused[kTimesPerDay];             // a fixed time before the time began, without a rule to move it
    std::int64_t instant[kTimesPerDay];     // UTC seconds since 1970
    std::int32_t offsetMinutes[kTimesPerDay];   // the clock in force then
    int jumuahCount;                        // on Fridays the Friday prayers, else 0
    std::int64_t jumuah[kMaxJumuahTimes];
    std::int32_t jumuahOffsetMinutes[kMaxJumuahTimes];
};

// One day's congregation times from its prayer times (as ComputeDayTimes gives them) on
// the same clock. An "after" time counts from the time as shown, to the minute; a fixed
// time more than 12 hours before the time begins is the next day's (Isha after midnight).
void ComputeIqamahDay(const DayTimes& day, const TimesClock& clock, const IqamahRules& rules, IqamahDay* out);
