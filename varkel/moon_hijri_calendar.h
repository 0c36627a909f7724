// The companion tool's Hijri calendar: months begin at computed new moons, numbered
// from lunation 1048 (the new moon of 25 September 1984), which opens Muharram 1405.
// No table and no year limit. Civil dates are proleptic Gregorian; the tool only
// passes dates from 15 October 1582 to 31 December 9999.
#pragma once

// A Hijri date with its weekday. Year 1 is the year of the Hijra; earlier years are
// negative and there is no year 0. Month 1 = Muharram .. 12; day 1..30;
// weekday 0 = Sunday .. 6 = Saturday.
struct HijriDateRecord {
    int day;
    int month;
    int year;
    int weekday;
};

// Lunation that opens Muharram 1405, and that year.
static const int kMuharram1405Lunation = 1048;
static const int kMuharram1405Year = 1405;

// NewMoonMonthStart: the Julian date from which month (lunation) k is counted; day 1 is
// the first civil day whose 0h Julian date is not below it. A new moon between 0:00 and
// 3:00 UT (up to 6:00 at UT + 3) gives the new moon itself, any other the new moon plus
// one day. The new moon's Julian date (UT) goes to *newMoon.
double NewMoonMonthStart(int k, double* newMoon);

// CalendarDateToJulianDay: Julian date of year-month-day plus dayFraction (days);
// a dayFraction of 0 gives the 0h value (1 January 2000 = 2451544.5).
double CalendarDateToJulianDay(int year, int month, int day, float dayFraction);

// CalendarMonthLength: days in `month` (1..12) of `year`; note the month comes first.
int CalendarMonthLength(int month, int year);

// GregorianToHijriByMoonPhases: the Hijri date of a civil day. Answers for the
// days from 1 January 1 to 31 December 9999 (a month or day out of range counts on
// from the month: 2000-13-01 is 2001-01-01); for any other day the record holds day,
// month and year 0, and still the weekday.
HijriDateRecord GregorianToHijriByMoonPhases(int year, int month, int day);
