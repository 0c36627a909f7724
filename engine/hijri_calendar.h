// The Hijri calendar from a table of month lengths (the Umm al-Qura calendar of the
// years 1300..1600 AH, 12 November 1882 to 25 November 2174).
//
// Conventions: Hijri dates are year, month 1..12 (1 = Muharram), day 1..30. Julian days
// here are Julian day numbers of civil days (2000-01-01 = 2451545), integral values
// carried in doubles. Weekdays: 0 = Sunday .. 6 = Saturday.
//
// Nothing reads outside the table: lengths are 0 for a year outside it, HijriToJulianDay
// gives NaN there, and GregorianToHijri says so by its return value.
#pragma once

#include <cstdint>

static const int kHijriTableFirstYear = 1300;
static const int kHijriTableLastYear = 1600;
static const int kHijriTableYears = kHijriTableLastYear - kHijriTableFirstYear + 1;

// One word per year, entry i for year kHijriTableFirstYear + i: C * 4096 + L, where bit
// k of L (k = 0 for month 1) is set when month k + 1 has 30 days, clear for 29 days, and
// 1 Muharram is truncate(MeanHijriJulianDay(year, 1, 1)) + C - 3.
extern const int32_t HijriMonthTable[kHijriTableYears];

// Julian day of year-month-day on the mean lunar calendar (epoch JDN 1948439, mean year
// 354.367068 days, mean month 29.530589 days). Not a day number: it carries a fraction.
double MeanHijriJulianDay(int year, int month, int day);

// Julian day number of a Hijri date of the table. The day may run outside its month
// (day 0 is the day before day 1). NaN for a year outside the table or a month outside 1..12.
double HijriToJulianDay(int year, int month, int day);

// 29 or 30; 0 for a year outside the table or a month outside 1..12.
int HijriMonthLength(int year, int month);

// 354 or 355; 0 for a year outside the table.
int HijriYearLength(int year);

// 1 when the date exists in the table, else 0.
int IsValidHijriDate(int year, int month, int day);

// Gregorian date and weekday of day 1 of a Hijri month. A month below 1 is taken as 12
// and one above 12 as 1 (the year unchanged); the year is clamped into the table, so
// the answer is always a date of the table. Returns 1.
int HijriMonthStartToGregorian(int year, int month, int* gregorianYear, int* gregorianMonth,
                               int* gregorianDay, int* weekday);

// First estimate of the Hijri date of a Julian day number on the mean calendar; the
// table corrects it (GregorianToHijri). Meant for day numbers after the mean epoch.
void EstimateHijriFromJulianDay(double julianDay, int* year, int* month, int* day);

// Hijri date and weekday of a Gregorian date. Returns 0 for a date of the table; for a
// date outside it returns 1 with the Hijri date 0, 0, 0 and still the right weekday.
int GregorianToHijri(int gregorianYear, int gregorianMonth, int gregorianDay, int* hijriYear,
                     int* hijriMonth, int* hijriDay, int* weekday);

// Gregorian date and weekday of a Hijri date. The Hijri date is first repaired in
// place, one step each: a day above 30 becomes day 1 of the next month, a day below 1
// day 1 of the month before, month 13 month 1 of the next year, month 0 month 12 of the
// year before; day 30 of a 29-day month becomes day 1 of the next month. The Gregorian
// date is that of the year clamped into the table (see HijriMonthStartToGregorian):
// callers that may pass other years check the repaired year. Returns 1.
int HijriToGregorian(int* hijriYear, int* hijriMonth, int* hijriDay, int* gregorianYear,
                     int* gregorianMonth, int* gregorianDay, int* weekday);
