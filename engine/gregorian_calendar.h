// Calendar arithmetic: Gregorian dates, Julian dates and weekdays.
//
// Conventions: proleptic Gregorian rules for every date (no Julian-calendar branch);
// astronomical year numbering; months 1..12. Two Julian conventions occur:
//   JD  - astronomical Julian date, days begin at noon (2000-01-01 0h = 2451544.5);
//   JDN - the integral Julian day number of a civil day (2000-01-01 = 2451545).
// Weekdays: 0 = Sunday .. 6 = Saturday, as the system clock numbers them.
// Nothing here keeps state, allocates or reports an error.
#pragma once

#include <cstdint>

// Days of each month of a common year; entry m is month m, entry 0 is the December
// before. February is 28: the leap day is added by the functions, never stored.
extern const int16_t GregorianMonthDays[13];

// JD of year-month-day; `day` may carry a fraction (day + 0.5 gives the integral JDN).
double GregorianToJulianDay(int year, int month, double day);

// Civil date of a JD; returns the hour of the day (0 to under 24, 12.0 for a JDN).
double JulianDayToGregorian(double jd, int* year, int* month, int* day);

// 1 for a leap year, else 0.
int IsGregorianLeapYear(int year);

// Days of `month` (1..12) in `year`: 28 to 31.
int GregorianMonthLength(int year, int month);

// Repairs in place a date whose month lies in -11..24 and whose day lies at most one
// month outside its month. A valid date passes unchanged; each repair runs once.
void NormalizeGregorianDate(int* year, int* month, int* day);

// Days from 1970-01-01 to a civil date, and back, for every int year (eras of 400
// years, so nothing overflows).
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int* year, int* month, int* day);

// The one weekday rule, 0 = Sunday .. 6 = Saturday: of a day counted from 1970-01-01 (a
// Thursday; days before it too), of a civil date, and of a Julian day number n >= 0
// ((n + 1) mod 7).
int WeekdayOfDays(std::int64_t daysFrom1970);
int WeekdayOfDate(int year, int month, int day);
int DayOfWeek(int julianDayNumber);

// Integer part of x toward zero, as modf splits it.
double IntegerPart(double x);

// Whole part of the remainder of a on division by b (a >= 0, b > 0 in every use).
int FloorModulo(double a, double b);
