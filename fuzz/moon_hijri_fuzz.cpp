// links: varkel_core engine_calendar
// The companion tool's Hijri calendar over arbitrary integers: every call ends, nothing
// overflows, and every civil day from 1 January 1 to 31 December 9999 gets a real Hijri
// date whose next day is the next day of the same month or day 1 of the next month.
#include "engine/gregorian_calendar.h"
#include "fuzz/fuzz_input.h"
#include "varkel/moon_hijri_calendar.h"

namespace {

bool IsCivilDate(int year, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= GregorianMonthLength(year, month);
}

bool FollowsOn(const HijriDateRecord& before, const HijriDateRecord& after)
{
    if (after.year == before.year && after.month == before.month) return after.day == before.day + 1;
    if (after.day != 1 || before.day < 29) return false;
    if (after.month == before.month + 1) return after.year == before.year;
    int nextYear = before.year == -1 ? 1 : before.year + 1;   // no year 0
    return before.month == 12 && after.month == 1 && after.year == nextYear;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    bool near = (TakeByte(&in) & 1) != 0;
    int year = near ? TakeIntIn(&in, -10, 10010) : TakeInt32(&in);
    int month = near ? TakeIntIn(&in, -1, 14) : TakeInt32(&in);
    int day = near ? TakeIntIn(&in, -1, 33) : TakeInt32(&in);

    HijriDateRecord hijri = GregorianToHijriByMoonPhases(year, month, day);
    FUZZ_CHECK(hijri.weekday >= 0 && hijri.weekday <= 6);
    bool answered = hijri.day != 0;
    FUZZ_CHECK(answered == (hijri.month != 0) && answered == (hijri.year != 0));
    if (answered) {
        FUZZ_CHECK(hijri.day >= 1 && hijri.day <= 30 && hijri.month >= 1 && hijri.month <= 12);
    }
    if (!IsCivilDate(year, month, day) || year < 1 || year > 9999) return 0;

    // Inside the span every day is answered, with its weekday, and the next one follows.
    FUZZ_CHECK(answered);
    FUZZ_CHECK(hijri.weekday == DayOfWeek((int)GregorianToJulianDay(year, month, day + 0.5)));
    if (year == 9999 && month == 12 && day == 31) return 0;
    int nextYear = year, nextMonth = month, nextDay = day + 1;
    NormalizeGregorianDate(&nextYear, &nextMonth, &nextDay);
    HijriDateRecord next = GregorianToHijriByMoonPhases(nextYear, nextMonth, nextDay);
    FUZZ_CHECK(FollowsOn(hijri, next));
    FUZZ_CHECK(next.weekday == (hijri.weekday + 1) % 7);
    return 0;
}
