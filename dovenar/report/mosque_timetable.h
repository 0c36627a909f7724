// A mosque's timetable as the user gives it to "Match my mosque" (the options page's
// dialog and dovenar-cli fit): one row a day, "YYYY-MM-DD,fajr,sunrise,dhuhr,asr,maghrib,
// isha" with HH:MM times and a blank where the timetable gives none; the fields may be
// parted by tabs as a spreadsheet pastes them; a first line that does not begin with a
// digit is a heading. And the fit's answer as the user reads it.
#pragma once

#include "dovenar/report/month_times.h"
#include "engine/convention_fit.h"

#include <string>
#include <vector>

static const int kMostTimetableDays = 4000;   // ten years of rows

// The days of `text`, each on the clock of the place that day. False with the line
// (1 first) and what is wrong with it in `error` ("line 9: the fajr time is not HH:MM
// or blank"); a timetable with fewer than kLeastFitDays days is refused too (line 0).
bool ReadMosqueTimetable(const std::string& text, const TimesClock& clock, std::vector<FitDay>* days,
                         std::string* error);

// What the fit found: the method and its options, the difference of every given time
// on every day (computed minus given), the counts, and as its last line the convention
// options that give these times ("--method mwl --adjust fajr=2"). Lines end in "\n".
std::string FitReportText(const std::vector<FitDay>& days, const FitResult& result,
                          const std::vector<int>& differences);
