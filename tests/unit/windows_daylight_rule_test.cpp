// links: varkel_core common
// The companion's summer time from the computer's rule for a year, as Windows gives it:
// the European and Australian rules of 2024 and 2025 (their change days looked up in a
// calendar), a rule of fixed dates, and no rule.
#include "varkel/zone_daylight.h"

#include <gtest/gtest.h>

namespace {
// From the last Sunday of March 02:00 to the last Sunday of October 03:00.
const WindowsDaylightRule kCentralEurope = {{0, 10, 0, 5, 3, 0}, {0, 3, 0, 5, 2, 0}, -60};
// From the first Sunday of October 02:00 to the first Sunday of April 03:00.
const WindowsDaylightRule kAdelaide = {{0, 4, 0, 1, 3, 0}, {0, 10, 0, 1, 2, 0}, -60};
// Fixed dates: 21 March 00:00 to 21 September 00:00 of 2020.
const WindowsDaylightRule kFixed2020 = {{2020, 9, 0, 21, 0, 0}, {2020, 3, 0, 21, 0, 0}, -60};
const WindowsDaylightRule kNoRule = {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0};

int DayOfYear(int year, int month, int day)
{
    static const int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kBefore[month - 1] + day + (leap && month > 2 ? 1 : 0);
}
}  // namespace

TEST(WindowsRuleDaylightHours, NorthSouthFixedAndNone)
{
    struct Case {
        const char* what;
        const WindowsDaylightRule* rule;
        int year, month, day;
        float hours;
    } cases[] = {
        {"Europe, June", &kCentralEurope, 2024, 6, 15, 1.0f},
        {"Europe, December", &kCentralEurope, 2024, 12, 15, 0.0f},
        {"Europe, the day before the change", &kCentralEurope, 2024, 3, 30, 0.0f},
        {"Europe, the day of the change", &kCentralEurope, 2024, 3, 31, 1.0f},
        {"Europe, the last summer day", &kCentralEurope, 2024, 10, 26, 1.0f},
        {"Europe, the day the summer ends", &kCentralEurope, 2024, 10, 27, 0.0f},
        {"Europe 2025, last Sunday 30 March", &kCentralEurope, 2025, 3, 30, 1.0f},
        {"Europe 2025, 29 March", &kCentralEurope, 2025, 3, 29, 0.0f},
        {"Adelaide, January", &kAdelaide, 2024, 1, 10, 1.0f},
        {"Adelaide, June", &kAdelaide, 2024, 6, 15, 0.0f},
        {"Adelaide, 6 April", &kAdelaide, 2024, 4, 6, 1.0f},
        {"Adelaide, 7 April", &kAdelaide, 2024, 4, 7, 0.0f},
        {"Adelaide, 5 October", &kAdelaide, 2024, 10, 5, 0.0f},
        {"Adelaide, 6 October", &kAdelaide, 2024, 10, 6, 1.0f},
        {"Adelaide, 31 December", &kAdelaide, 2024, 12, 31, 1.0f},
        {"fixed, 20 March", &kFixed2020, 2020, 3, 20, 0.0f},
        {"fixed, 21 March", &kFixed2020, 2020, 3, 21, 1.0f},
        {"fixed, 20 September", &kFixed2020, 2020, 9, 20, 1.0f},
        {"fixed, 21 September", &kFixed2020, 2020, 9, 21, 0.0f},
        {"no rule, June", &kNoRule, 2024, 6, 15, 0.0f},
    };
    for (const Case& c : cases) {
        float hours[kCompanionTableDays];
        WindowsRuleDaylightHours(*c.rule, c.year, hours);
        EXPECT_EQ(hours[DayOfYear(c.year, c.month, c.day) - 1], c.hours) << c.what;
    }
}
