// A date written by a CLDR date pattern ("EEEE, d MMMM y") in a language's names and
// digits, Gregorian or Hijri.
#pragma once

#include "common/cldr_names.h"

#include <string>

struct CldrDate {
    int year, month, day;   // month 1..12 of the calendar below
    int weekday;            // 0 = Sunday
    bool hijri;             // month names of the Hijri calendar
};

// Appends the date. Pattern letters: y (the year; yy its last two digits), M and L (1 or
// 2: the month's number; 3 or more: its name), d (the day; dd two digits), E and c (1 to
// 3: the weekday's short name; 4 or more: its name); G (the era) is left out with the
// blank before it; a text in single quotes is copied, '' is a quote; anything else is
// copied. Digits are the language's own unless western.
void AppendCldrDate(const char* pattern, const CldrNames* names, bool western, const CldrDate& date,
                    std::string* out);
