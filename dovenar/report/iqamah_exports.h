// Congregation times in the exports: the JSON members of a day and the CSV columns.
#pragma once

#include "dovenar/report/iqamah.h"

#include <string>

// ,"iqamah":{six keys as "times", null where none} and, on a Friday with Friday prayers,
// ,"jumuah":["...",...]; local date-times with their offset.
void AppendIqamahJson(const IqamahDay& iqamah, std::string* out);

// A local date-time of an instant on an offset: "2024-06-01T13:30:00+01:00".
void AppendLocalDateTime(std::int64_t instant, std::int32_t offsetMinutes, std::string* out);

// The hours from the date's local midnight of an instant shown on an offset (past 24 on
// the next day).
double HoursOfDay(const DayTimes& day, std::int64_t instant, std::int32_t offsetMinutes);

// A CSV of one row a day of `month` (a header, then the days, CR LF) with the congregation
// columns appended: fajr_iqamah, dhuhr_iqamah, asr_iqamah, maghrib_iqamah, isha_iqamah
// ("HH:MM" on the clock then, empty where none) and jumuah (the Friday prayers, "13:15
// 14:00").
void AppendIqamahCsvColumns(const std::string& csv, const MonthTimes& month, const IqamahDay iqamah[],
                            std::string* out);
