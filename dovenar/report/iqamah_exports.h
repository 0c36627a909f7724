// Congregation times in the exports: the JSON members of a day and the CSV columns.
#pragma once

#include "dovenar/report/iqamah.h"

#include <string>

// ,"iqamah":{six keys as "times", null where none} and, on a Friday with Friday prayers,
// ,"jumuah":["...",...]; local date-times with their offset.
void AppendIqamahJson(const IqamahDay& iqamah, std::string* out);

// The hours from the date's local midnight of an instant shown on an offset (past 24 on
// the next day).
double HoursOfDay(const DayTimes& day, std::int64_t instant, std::int32_t offsetMinutes);

// A CSV of one row a day of `month` (a header, then the days, CR LF) with the congregation
// columns appended: fajr_iqamah, dhuhr_iqamah, asr_iqamah, maghrib_iqamah, isha_iqamah
// ("HH:MM" on the clock then, empty where none) and jumuah (the Friday prayers, "13:15
// 14:00").
void AppendIqamahCsvColumns(const std::string& csv, const MonthTimes& month, const IqamahDay iqamah[],
                            std::string* out);

// The printed timetable's parts: whether a prayer has a congregation time on any of the
// days, its cell ("<td>13:30</td>", a dash where none), and under a Friday with Friday
// prayers a line of its own across the table's `columns` ("Jumu'ah 13:15 &middot; 14:00").
bool HasIqamahColumn(const IqamahDay days[], int count, int slot);
void AppendIqamahCell(const IqamahDay& day, int slot, std::string* out);
void AppendJumuahRow(const IqamahDay& day, int columns, std::string* out);

// The month's calendar (WriteTimesIcs) with an event for each congregation time and
// Friday prayer ("Fajr congregation", "Jumu'ah"), each with a UID of its own.
void WriteIqamahIcs(const MonthTimes& month, const TimetableLabels& labels, const IqamahDay iqamah[],
                    std::int64_t stampUtc, std::string* out);
// Those events alone, of the first dayCount days (the Ramadan calendar's).
void AppendIqamahEvents(const MonthTimes& days, int dayCount, const TimetableLabels& labels, const IqamahDay iqamah[],
                        std::int64_t stampUtc, std::string* out);
