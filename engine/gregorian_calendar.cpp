#include "engine/gregorian_calendar.h"

#include <cmath>

const int16_t GregorianMonthDays[13] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Meeus's conversion, without the Julian-calendar switch.
static const double kJulianYearDays = 365.25;
static const double kMeanMonthFactor = 30.6001;
static const double kYearOffset = 4716.0;
static const double kJulianDayOffset = 1524.5;

double GregorianToJulianDay(int year, int month, double day)
{
    // 64-bit steps: the year before the lowest int, or the month after the highest,
    // must not overflow (every value of the int arguments is answered).
    int64_t y = year;
    int64_t m = month;
    if (month <= 2) {
        y = y - 1;
        m = m + 12;
    }
    int64_t a = y / 100;
    int64_t b = 2 - a + a / 4;
    return IntegerPart(kJulianYearDays * (y + kYearOffset)) +
           IntegerPart(kMeanMonthFactor * (m + 1)) + day + b - kJulianDayOffset;
}

// Meeus's inverse, always on its Gregorian branch. The century step divides by
// 36524.25 itself: the stored reciprocal 2.7379070069885075e-05 gives
// 62.99999999999999 for 1 March 6700 and turns it into a 29 February that does not exist.
static const double kGregorianEpochShift = 1867216.25;
static const double kGregorianCenturyDays = 36524.25;
static const double kReciprocalJulianYear = 0.0027378507871321013;   // 1 / 365.25
static const double kReciprocalMeanMonth = 0.03267963176590926;      // 1 / 30.6001
static const double kMarchOffset = 122.1;
static const int kDayNumberShift = 1524;
static const double kHoursPerDay = 24.0;

double JulianDayToGregorian(double jd, int* year, int* month, int* day)
{
    double x = jd + 0.5;
    int z = (int)std::floor(x);
    double f = x - z;
    int alpha = (int)((z - kGregorianEpochShift) / kGregorianCenturyDays);
    int a = z + 1 + alpha - alpha / 4;
    double b = (double)(a + kDayNumberShift);
    int c = (int)((b - kMarchOffset) * kReciprocalJulianYear);
    int d = (int)(kJulianYearDays * c);
    int e = (int)((b - d) * kReciprocalMeanMonth);
    *day = (int)((b - d) - std::floor(kMeanMonthFactor * e) + f);
    *month = e < 14 ? e - 1 : e - 13;
    *year = *month > 2 ? c - 4716 : c - 4715;
    return kHoursPerDay * f;
}

int IsGregorianLeapYear(int year)
{
    if (year % 100 != 0) return year % 4 == 0 ? 1 : 0;
    return year % 400 == 0 ? 1 : 0;
}

int GregorianMonthLength(int year, int month)
{
    int length = GregorianMonthDays[month];
    if (month == 2 && IsGregorianLeapYear(year)) length += 1;
    return length;
}

void NormalizeGregorianDate(int* year, int* month, int* day)
{
    if (*month <= 0) {
        *month += 12;
        *year -= 1;
    }
    if (*day <= 0) {
        *month -= 1;
        *day += GregorianMonthDays[*month];
        if (*month == 2) *day += IsGregorianLeapYear(*year);
        if (*month <= 0) {
            *month += 12;
            *year -= 1;
        }
    }
    if (*month > 12) {
        *month -= 12;
        *year += 1;
    }
    int length = GregorianMonthLength(*year, *month);
    if (*day > length) {
        *day -= length;
        *month += 1;
        if (*month == 2 && *day > GregorianMonthLength(*year, 2)) {
            *day -= GregorianMonthLength(*year, 2);
            *month += 1;
        }
    }
    if (*month > 12) {
        *month -= 12;
        *year += 1;
    }
}

// Civil dates by eras of 400 years (146097 days), years counted from 1 March so that
// the leap day ends the year.
static const std::int64_t kDaysPerEra = 146097;
static const std::int64_t kDaysFrom0000MarchTo1970 = 719468;
static const std::int64_t kJulianDayNumberOf1970 = 2440588;   // 1970-01-01

std::int64_t DaysFromCivil(int year, int month, int day)
{
    std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yearOfEra = y - era * 400;
    std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kDaysFrom0000MarchTo1970;
}

void CivilFromDays(std::int64_t days, int* year, int* month, int* day)
{
    std::int64_t z = days + kDaysFrom0000MarchTo1970;
    std::int64_t era = (z >= 0 ? z : z - kDaysPerEra + 1) / kDaysPerEra;
    std::int64_t dayOfEra = z - era * kDaysPerEra;
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    *day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    *month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    *year = static_cast<int>(yearOfEra + era * 400 + (*month <= 2 ? 1 : 0));
}

int WeekdayOfDays(std::int64_t daysFrom1970)
{
    static const int kThursday = 4;
    std::int64_t w = (daysFrom1970 + kThursday) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

int WeekdayOfDate(int year, int month, int day)
{
    return WeekdayOfDays(DaysFromCivil(year, month, day));
}

int DayOfWeek(int julianDayNumber)
{
    return WeekdayOfDays(static_cast<std::int64_t>(julianDayNumber) - kJulianDayNumberOf1970);
}

double IntegerPart(double x)
{
    double whole;
    std::modf(x, &whole);
    return whole;
}

int FloorModulo(double a, double b)
{
    int q = (int)(a / b);
    if (q < 0) q -= 1;
    return (int)(a - b * q);
}
