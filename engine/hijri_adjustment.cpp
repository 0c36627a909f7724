#include "engine/hijri_adjustment.h"

#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"

int GregorianToAdjustedHijri(int gregorianYear, int gregorianMonth, int gregorianDay, int adjustDays,
                             int* hijriYear, int* hijriMonth, int* hijriDay, int* weekday)
{
    if (adjustDays == 0)
        return GregorianToHijri(gregorianYear, gregorianMonth, gregorianDay, hijriYear, hijriMonth,
                                hijriDay, weekday);
    // The weekday is the civil day's own; only the Hijri date moves.
    int ownWeekday;
    int unused1, unused2, unused3;
    GregorianToHijri(gregorianYear, gregorianMonth, gregorianDay, &unused1, &unused2, &unused3, &ownWeekday);
    double shifted = GregorianToJulianDay(gregorianYear, gregorianMonth, gregorianDay) + adjustDays;
    int year, month, day;
    JulianDayToGregorian(shifted, &year, &month, &day);
    int unusedWeekday;
    int answer = GregorianToHijri(year, month, day, hijriYear, hijriMonth, hijriDay, &unusedWeekday);
    *weekday = ownWeekday;
    return answer;
}

double AdjustedHijriToJulianDay(int year, int month, int day, int adjustDays)
{
    return HijriToJulianDay(year, month, day) - adjustDays;
}
