// The month of Ramadan of a Hijri year as the program's Hijri calendar (the Umm al-Qura
// table with the user's adjustment) gives it: each day's date and times with Imsak, the
// odd nights of the last ten, and Eid al-Fitr after it; and its timetable as a printed
// page, CSV, JSON and iCalendar.
#pragma once

#include "dovenar/report/further_day_times.h"
#include "dovenar/report/iqamah.h"
#include "dovenar/report/month_times.h"
#include "dovenar/report/timetable_html.h"

#include <cstdint>
#include <string>

static const int kRamadanMonth = 9;

struct RamadanTimes {
    int hijriYear;
    int fastDays;                           // 29 or 30
    double imsakMinutes;                    // Imsak before Fajr
    MonthTimes rows;                        // the days of Ramadan, then 1 Shawwal (Eid al-Fitr)
    FurtherDayTimes further[kMaxMonthDays]; // of each row: Imsak among them
    bool hasIqamah;                         // congregation times were asked for
    IqamahDay iqamah[kMaxMonthDays];        // of each row
};

// The Hijri year whose Ramadan begins in a Gregorian year (the first, when two do), by
// the adjusted calendar; false when none of the table does.
bool RamadanYearOfGregorianYear(int gregorianYear, int hijriAdjustDays, int* hijriYear);

// The Ramadan to print on a Gregorian date: this Hijri year's while it is still to come
// or under way, else the next year's; false outside the table.
bool UpcomingRamadanYear(int year, int month, int day, int hijriAdjustDays, int* hijriYear);

// False when the month or the day after it lies outside the Hijri table. With iqamah
// rules (else null) each row has its congregation times, shown by every writer (in
// iCalendar as events of their own, "Fajr congregation", "Jumu'ah").
bool ComputeRamadanTimes(double latitude, double longitude, const TimesClock& clock,
                         const ConventionChoice* convention, const FurtherTimesRules* rules, int hijriYear,
                         int hijriAdjustDays, RamadanTimes* out, const IqamahRules* iqamahRules = nullptr);

// The nights of the 21st, 23rd, 25th, 27th and 29th: the night before that Hijri day.
bool IsOddNightOfTheLastTen(int hijriDay);

// One printed page (A4 and Letter).
void WriteRamadanTimetableHtml(const RamadanTimes& ramadan, const TimetableLabels& labels, std::string* out,
                               const MosqueHeading* mosque = nullptr);
// One row a day (hijri_date, date, weekday, imsak, the six times, note), CR LF.
void WriteRamadanCsv(const RamadanTimes& ramadan, std::string* out);
// {"hijriYear":..., "days":[day objects with imsak among the times, "hijriDate", "note"], "eidAlFitr":"YYYY-MM-DD"}
void WriteRamadanJson(const RamadanTimes& ramadan, const TimetableLabels& labels, std::string* out);
// Suhoor's end (Imsak) and Iftar (Maghrib) each day, Eid al-Fitr as a day's event.
void WriteRamadanIcs(const RamadanTimes& ramadan, const TimetableLabels& labels, std::int64_t stampUtc,
                     std::string* out);
