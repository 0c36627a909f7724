// links: engine
// The main program's Hijri calendar over arbitrary integers: no operation may read
// outside its table, loop for ever or overflow, and inside the table the conversions
// must agree with each other.
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"
#include "fuzz/fuzz_input.h"

namespace {

// Half of the inputs near the table (12 November 1882 to 25 November 2174), the rest raw.
int32_t TakeYear(FuzzInput* in, bool near, int32_t low, int32_t high)
{
    return near ? TakeIntIn(in, low, high) : TakeInt32(in);
}

int32_t TakeSmall(FuzzInput* in, bool near, int32_t high)
{
    return near ? TakeIntIn(in, -2, high) : TakeInt32(in);
}

bool IsCivilDate(int year, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= GregorianMonthLength(year, month);
}

void CheckGregorianToHijri(int gy, int gm, int gd)
{
    int hy = -7, hm = -7, hd = -7, weekday = -7;
    int result = GregorianToHijri(gy, gm, gd, &hy, &hm, &hd, &weekday);
    FUZZ_CHECK(weekday >= 0 && weekday <= 6);
    if (result != 0) {
        FUZZ_CHECK(hy == 0 && hm == 0 && hd == 0);
        return;
    }
    FUZZ_CHECK(hy >= kHijriTableFirstYear && hy <= kHijriTableLastYear);
    FUZZ_CHECK(hm >= 1 && hm <= 12);
    FUZZ_CHECK(hd >= 1 && hd <= 30);
    if (!IsCivilDate(gy, gm, gd)) return;
    FUZZ_CHECK(IsValidHijriDate(hy, hm, hd) == 1);
    FUZZ_CHECK(weekday == DayOfWeek((int)GregorianToJulianDay(gy, gm, gd + 0.5)));
    int y = hy, m = hm, d = hd, back[4];
    HijriToGregorian(&y, &m, &d, &back[0], &back[1], &back[2], &back[3]);
    FUZZ_CHECK(y == hy && m == hm && d == hd);
    FUZZ_CHECK(back[0] == gy && back[1] == gm && back[2] == gd && back[3] == weekday);
}

void CheckHijriToGregorian(int hy, int hm, int hd)
{
    int y = hy, m = hm, d = hd, gy, gm, gd, weekday;
    FUZZ_CHECK(HijriToGregorian(&y, &m, &d, &gy, &gm, &gd, &weekday) == 1);
    FUZZ_CHECK(m >= 1 && m <= 12 && d >= 1 && d <= 30);
    FUZZ_CHECK(weekday >= 0 && weekday <= 6);
    FUZZ_CHECK(IsCivilDate(gy, gm, gd));
    if (HijriYearLength(y) == 0) return;   // repaired into a year outside the table
    FUZZ_CHECK(IsValidHijriDate(y, m, d) == 1);
    int again[4];
    FUZZ_CHECK(GregorianToHijri(gy, gm, gd, &again[0], &again[1], &again[2], &again[3]) == 0);
    FUZZ_CHECK(again[0] == y && again[1] == m && again[2] == d && again[3] == weekday);
}

void CheckTableLookups(int hy, int hm, int hd)
{
    int length = HijriMonthLength(hy, hm);
    FUZZ_CHECK(length == 0 || length == 29 || length == 30);
    int yearLength = HijriYearLength(hy);
    FUZZ_CHECK(yearLength == 0 || yearLength == 354 || yearLength == 355);
    int valid = IsValidHijriDate(hy, hm, hd);
    FUZZ_CHECK(valid == (hd >= 1 && hd <= length ? 1 : 0));
    double n = HijriToJulianDay(hy, hm, hd);
    FUZZ_CHECK(std::isnan(n) == (length == 0));
    if (!std::isnan(n)) FUZZ_CHECK(n == std::floor(n));
    FUZZ_CHECK(std::isfinite(MeanHijriJulianDay(hy, hm, hd)));

    int gy, gm, gd, weekday;
    FUZZ_CHECK(HijriMonthStartToGregorian(hy, hm, &gy, &gm, &gd, &weekday) == 1);
    FUZZ_CHECK(IsCivilDate(gy, gm, gd) && weekday >= 0 && weekday <= 6);
    int startYear, startMonth, startDay, unused;
    FUZZ_CHECK(GregorianToHijri(gy, gm, gd, &startYear, &startMonth, &startDay, &unused) == 0);
    FUZZ_CHECK(startDay == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    bool near = (TakeByte(&in) & 1) != 0;
    int gy = TakeYear(&in, near, 1870, 2190);
    int gm = TakeSmall(&in, near, 14);
    int gd = TakeSmall(&in, near, 33);
    int hy = TakeYear(&in, near, 1290, 1610);
    int hm = TakeSmall(&in, near, 14);
    int hd = TakeSmall(&in, near, 32);
    CheckGregorianToHijri(gy, gm, gd);
    CheckHijriToGregorian(hy, hm, hd);
    CheckTableLookups(hy, hm, hd);
    return 0;
}
