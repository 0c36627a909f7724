// A month's further times (further_day_times.h) beside its prayer times in the CSV and
// JSON exports: the same rows and objects with the further times added after the six.
#pragma once

#include "dovenar/report/further_day_times.h"
#include "dovenar/report/month_times.h"

#include <string>

// The further times of every day of the month, by the month's convention (null: classic)
// on its clock.
void ComputeMonthFurtherTimes(double latitude, double longitude, const TimesClock& clock,
                              const ConventionChoice* convention, const FurtherTimesRules* rules,
                              const MonthTimes& month, FurtherDayTimes further[kMaxMonthDays]);

// WriteTimesCsv's file with ten more columns (kFurtherSlotKeys), "HH:MM" on the clock of
// each time, the night's past midnight as the next day's clock shows it; empty where none.
void WriteFurtherTimesCsv(const MonthTimes& month, const FurtherDayTimes further[kMaxMonthDays], std::string* out);

// An iCalendar's events of the month's further times, to go before its end: one at each
// of Imsak, midnight, the last third and Ishraq ("Imsak", "Last third of the night"), and
// each forbidden window from its start to its end ("No prayer: sunrise"), each with a UID
// of its own.
void AppendFurtherIcsEvents(const MonthTimes& month, const TimetableLabels& labels,
                            const FurtherDayTimes further[kMaxMonthDays], std::int64_t stampUtc, std::string* out);

// The further members of one day's "times" object: ,"imsak":...,"forbiddenSunset":{...}.
void AppendFurtherJsonMembers(const DayTimes& day, const FurtherDayTimes& further, std::string* out);

// WriteTimesJson's array with those members in each day's times (further not null), and
// each day's congregation times after its times (iqamah not null, iqamah_exports.h).
struct IqamahDay;
void WriteFurtherTimesJson(const MonthTimes& month, const TimetableLabels& labels,
                           const FurtherDayTimes* further, const IqamahDay* iqamah, std::string* out);
