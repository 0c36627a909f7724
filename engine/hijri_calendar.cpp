#include "engine/hijri_calendar.h"

#include "engine/gregorian_calendar.h"

#include <climits>
#include <cmath>

// The Umm al-Qura month lengths of the years 1300..1600 AH, one word per year in the
// form C * 4096 + L described in the header (C is 3, 4 or 5: a start 0, 1 or 2 days
// after the mean calendar's).
const int32_t HijriMonthTable[kHijriTableYears] = {
    17749, 12971, 14647, 17078, 13686, 17260, 15189, 19114, 18774, 13470,  // 1300..1309
    14685, 17082, 13749, 17322, 19275, 19094, 17710, 12973, 13677, 19290,  // 1310..1319
    18258, 20261, 24202, 19734, 19030, 19125, 18100, 19881, 19346, 19237,  // 1320..1329
    17995, 15003, 17242, 18137, 17876, 19877, 19786, 19093, 17718, 14709,  // 1330..1339
    17140, 18153, 18132, 18089, 17717, 12893, 13501, 14778, 17332, 19305,  // 1340..1349
    19242, 19029, 17581, 14941, 17114, 14041, 20138, 24212, 19754, 19542,  // 1350..1359
    17582, 14957, 17770, 19797, 19786, 19091, 13611, 14939, 17722, 14005,  // 1360..1369
    20137, 23890, 19753, 19029, 17581, 13677, 19178, 18148, 20177, 23970,  // 1370..1379
    19114, 18778, 17114, 13753, 19378, 18276, 18121, 17749, 12971, 13531,  // 1380..1389
    19130, 17844, 19881, 23890, 19109, 18733, 12909, 14573, 17114, 15061,  // 1390..1399
    19109, 19019, 13463, 14647, 17078, 14709, 19817, 19794, 19605, 18731,  // 1400..1409
    12891, 13531, 18901, 17874, 19877, 19786, 19093, 17741, 15021, 17322,  // 1410..1419
    19410, 19396, 19337, 19093, 13613, 13741, 15210, 18132, 19913, 19858,  // 1420..1429
    19110, 18774, 12974, 13677, 13162, 15189, 19114, 14669, 13469, 14685,  // 1430..1439
    12986, 13749, 17834, 15701, 19098, 14638, 12910, 13661, 15066, 18132,  // 1440..1449
    18085, 15143, 19021, 17581, 13677, 19290, 18260, 20297, 24210, 19750,  // 1450..1459
    19030, 17238, 14005, 19370, 19346, 19237, 18059, 15003, 17754, 19162,  // 1460..1469
    17844, 19881, 23378, 19098, 17718, 12918, 13685, 19186, 18132, 18089,  // 1470..1479
    17749, 12973, 13501, 18874, 17780, 19305, 19282, 19093, 17709, 14941,  // 1480..1489
    17626, 19161, 18098, 20117, 20010, 19606, 18734, 15021, 17770, 19813,  // 1490..1499
    19786, 19733, 17963, 15451, 17722, 14005, 19890, 23908, 19753, 19029,  // 1500..1509
    17581, 14701, 19178, 18152, 20177, 23972, 19786, 19050, 17114, 13753,  // 1510..1519
    19314, 23400, 18129, 18005, 13483, 14683, 17082, 13749, 19881, 23890,  // 1520..1529
    19622, 18766, 17518, 14685, 17626, 15061, 19114, 19021, 13467, 14647,  // 1530..1539
    17590, 14709, 19818, 19794, 19109, 18763, 12971, 13659, 19161, 17874,  // 1540..1549
    19909, 23954, 19237, 17749, 15029, 17844, 19369, 18338, 18245, 17811,  // 1550..1559
    15019, 17622, 18902, 17874, 19365, 19274, 19093, 17581, 12637, 13021,  // 1560..1569
    18906, 17844, 17833, 13613, 12891, 14519, 12662, 13677, 19306, 19146,  // 1570..1579
    19094, 17707, 12635, 12987, 13750, 19882, 23444, 19782, 19085, 17709,  // 1580..1589
    15005, 17754, 14165, 18249, 20243, 20042, 19094, 17750, 14005, 19370,  // 1590..1599
    23444   // 1600
};

// Layout of a table word.
static const int kMonthBitsPerWord = 12;
static const int kMonthBitsMask = (1 << kMonthBitsPerWord) - 1;
static const int kStartCorrectionBase = 3;   // C = 3 means "the mean start itself"
static const int kShortMonthDays = 29;
static const int kLongMonthDays = 30;
static const int kMonthsPerYear = 12;

static bool IsTableYear(int year)
{
    return year >= kHijriTableFirstYear && year <= kHijriTableLastYear;
}

static int32_t TableWord(int year)
{
    return HijriMonthTable[year - kHijriTableFirstYear];
}

// The mean lunar calendar: its epoch (the day number of 1 Muharram 1 on it), the mean
// year and the mean month, in days.
static const double kMeanHijriEpochJulianDay = 1948439.0;
static const double kMeanHijriYearDays = 354.367068;
static const double kMeanHijriMonthDays = 29.530589;

double MeanHijriJulianDay(int year, int month, int day)
{
    // In doubles from the start: year - 1 in int arithmetic overflows for the lowest year.
    return kMeanHijriEpochJulianDay + (double(year) - 1) * kMeanHijriYearDays - 1 +
           (double(month) - 1) * kMeanHijriMonthDays + day;
}

int HijriMonthLength(int year, int month)
{
    if (!IsTableYear(year) || month < 1 || month > kMonthsPerYear) return 0;
    int longMonths = TableWord(year) & kMonthBitsMask;
    return (longMonths >> (month - 1)) & 1 ? kLongMonthDays : kShortMonthDays;
}

int HijriYearLength(int year)
{
    int days = 0;
    for (int month = 1; month <= kMonthsPerYear; ++month) days += HijriMonthLength(year, month);
    return days;
}

int IsValidHijriDate(int year, int month, int day)
{
    return day >= 1 && day <= HijriMonthLength(year, month) ? 1 : 0;
}

double HijriToJulianDay(int year, int month, int day)
{
    if (!IsTableYear(year) || month < 1 || month > kMonthsPerYear) return std::nan("");
    int correction = TableWord(year) >> kMonthBitsPerWord;
    double start = IntegerPart(MeanHijriJulianDay(year, 1, 1)) + correction - kStartCorrectionBase;
    int monthsBefore = 0;
    for (int m = 1; m < month; ++m) monthsBefore += HijriMonthLength(year, m);
    return start + monthsBefore - 1.0 + day;
}

int HijriMonthStartToGregorian(int year, int month, int* gregorianYear, int* gregorianMonth,
                               int* gregorianDay, int* weekday)
{
    if (month <= 0) month = kMonthsPerYear;
    if (month > kMonthsPerYear) month = 1;
    if (year < kHijriTableFirstYear) year = kHijriTableFirstYear;
    if (year > kHijriTableLastYear) year = kHijriTableLastYear;
    double n = HijriToJulianDay(year, month, 1);
    JulianDayToGregorian(n, gregorianYear, gregorianMonth, gregorianDay);
    *weekday = DayOfWeek((int)n);
    return 1;
}

static const double kReciprocalMeanHijriMonth = 0.033863191824585685;   // 1 / 29.530589
static const double kReciprocalMeanHijriYear = 0.002821932652048807;    // 1 / 354.367068

void EstimateHijriFromJulianDay(double julianDay, int* year, int* month, int* day)
{
    double x = julianDay - kMeanHijriEpochJulianDay;
    int dayOfYear = FloorModulo(x, kMeanHijriYearDays);   // counted from 0
    *day = FloorModulo(dayOfYear + 0.5, kMeanHijriMonthDays) + 1;
    *month = (int)(dayOfYear * kReciprocalMeanHijriMonth + 1.0);
    *year = (int)((x - dayOfYear) * kReciprocalMeanHijriYear + 1.0);
    if (*day > kLongMonthDays) {
        *day -= kLongMonthDays;
        *month += 1;
    }
    if (*month > kMonthsPerYear) {
        *month -= kMonthsPerYear;
        *year += 1;
    }
}

// One step up or down that stops at the ends of int: outside the table a year or month
// only has to stay outside it, and a caller's extreme value must not overflow.
static int StepUp(int value)
{
    return value < INT_MAX ? value + 1 : value;
}

static int StepDown(int value)
{
    return value > INT_MIN ? value - 1 : value;
}

static void NextHijriMonth(int year, int month, int* nextYear, int* nextMonth)
{
    *nextYear = month < kMonthsPerYear ? year : StepUp(year);
    *nextMonth = month < kMonthsPerYear ? month + 1 : 1;
}

int GregorianToHijri(int gregorianYear, int gregorianMonth, int gregorianDay, int* hijriYear,
                     int* hijriMonth, int* hijriDay, int* weekday)
{
    double n = GregorianToJulianDay(gregorianYear, gregorianMonth, gregorianDay + 0.5);
    *weekday = WeekdayOfDate(gregorianYear, gregorianMonth, gregorianDay);
    double firstDay = HijriToJulianDay(kHijriTableFirstYear, 1, 1);
    double lastDay = HijriToJulianDay(kHijriTableLastYear, kMonthsPerYear,
                                      HijriMonthLength(kHijriTableLastYear, kMonthsPerYear));
    if (!(n >= firstDay && n <= lastDay)) {
        *hijriYear = *hijriMonth = *hijriDay = 0;
        return 1;
    }

    int hy, hm, hd;
    EstimateHijriFromJulianDay(n, &hy, &hm, &hd);
    // Near the table's ends the mean calendar may name a year just outside it; the
    // correction below counts from whichever month of the table it starts at.
    if (hy < kHijriTableFirstYear) {
        hy = kHijriTableFirstYear;
        hm = 1;
    } else if (hy > kHijriTableLastYear) {
        hy = kHijriTableLastYear;
        hm = kMonthsPerYear;
    }
    // Correcting the day makes it the exact count from day 1 of (hy, hm), whichever
    // side of that month the date lies; then walk into the month that holds it.
    hd += (int)(n - HijriToJulianDay(hy, hm, hd));
    while (hd > kLongMonthDays && IsTableYear(hy)) {
        hd -= HijriMonthLength(hy, hm);
        NextHijriMonth(hy, hm, &hy, &hm);
    }
    // With a start correction of two days the estimate can lie a month ahead.
    while (hd < 1 && IsTableYear(hy)) {
        hm -= 1;
        if (hm < 1) {
            hm = kMonthsPerYear;
            hy -= 1;
        }
        hd += HijriMonthLength(hy, hm);
    }
    // Day 30 of a 29-day month is day 1 of the next one.
    if (hd == kLongMonthDays) {
        int nextYear, nextMonth;
        NextHijriMonth(hy, hm, &nextYear, &nextMonth);
        if (IsTableYear(nextYear)) {
            int gy, gm, gd, w;
            HijriMonthStartToGregorian(nextYear, nextMonth, &gy, &gm, &gd, &w);
            if (gd == gregorianDay) {
                hy = nextYear;
                hm = nextMonth;
                hd = 1;
            }
        }
    }
    *hijriYear = hy;
    *hijriMonth = hm;
    *hijriDay = hd;
    return 0;
}

int HijriToGregorian(int* hijriYear, int* hijriMonth, int* hijriDay, int* gregorianYear,
                     int* gregorianMonth, int* gregorianDay, int* weekday)
{
    if (*hijriDay > kLongMonthDays) {
        *hijriDay = 1;
        *hijriMonth = StepUp(*hijriMonth);
    }
    if (*hijriDay <= 0) {
        *hijriDay = 1;
        *hijriMonth = StepDown(*hijriMonth);
    }
    if (*hijriMonth > kMonthsPerYear) {
        *hijriMonth = 1;
        *hijriYear = StepUp(*hijriYear);
    }
    if (*hijriMonth <= 0) {
        *hijriMonth = kMonthsPerYear;
        *hijriYear = StepDown(*hijriYear);
    }
    int firstWeekday;
    int result = HijriMonthStartToGregorian(*hijriYear, *hijriMonth, gregorianYear,
                                            gregorianMonth, gregorianDay, &firstWeekday);
    *gregorianDay += *hijriDay - 1;
    NormalizeGregorianDate(gregorianYear, gregorianMonth, gregorianDay);
    *weekday = (*hijriDay + firstWeekday - 1) % 7;
    if (*hijriDay == kLongMonthDays) {
        int nextYear, nextMonth;
        NextHijriMonth(*hijriYear, *hijriMonth, &nextYear, &nextMonth);
        if (IsTableYear(nextYear)) {
            int gy, gm, gd, w;
            HijriMonthStartToGregorian(nextYear, nextMonth, &gy, &gm, &gd, &w);
            if (gd == *gregorianDay) {
                *hijriYear = nextYear;
                *hijriMonth = nextMonth;
                *hijriDay = 1;
            }
        }
    }
    return result;
}
