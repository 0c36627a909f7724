// Hijri dates shifted by a community's adjustment. Where the month is begun by sighting
// the crescent, the local date is often a day or two off the Umm al-Qura table; a user's
// adjustment of k days (-2 to +2) makes the Hijri date shown for a civil day the table's
// date of the day k days later (k = +1: one day ahead of the table, k = -1: one behind).
// With k = 0 every function here answers exactly as the table does.
#pragma once

static const int kMinHijriAdjustment = -2;
static const int kMaxHijriAdjustment = 2;

// The Hijri date shown for a Gregorian date, and that date's own weekday. Returns 0 for a
// date whose shifted day lies in the table; else 1 with the Hijri date 0, 0, 0.
int GregorianToAdjustedHijri(int gregorianYear, int gregorianMonth, int gregorianDay, int adjustDays,
                             int* hijriYear, int* hijriMonth, int* hijriDay, int* weekday);

// Julian day number of the civil day that shows the Hijri date year-month-day; NaN where
// the table does not answer.
double AdjustedHijriToJulianDay(int year, int month, int day, int adjustDays);
