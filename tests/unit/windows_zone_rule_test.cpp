// links: common
// A Windows zone rule read at local noon: the European and Australian rules of 2024
// (their clock-change days looked up in a calendar), a fixed-date rule, and no rule.
#include "common/windows_zone_rule.h"

#include <gtest/gtest.h>

namespace {
// Summer time from the last Sunday of March 02:00 to the last Sunday of October 03:00.
const WindowsZoneRule kCentralEurope = {-60, 0, -60, {0, 10, 0, 5, 3, 0}, {0, 3, 0, 5, 2, 0}};
// From the first Sunday of October 02:00 to the first Sunday of April 03:00.
const WindowsZoneRule kAdelaide = {-570, 0, -60, {0, 4, 0, 1, 3, 0}, {0, 10, 0, 1, 2, 0}};
// A rule of fixed dates: 21 March 00:00 to 21 September 00:00 of 2020.
const WindowsZoneRule kFixed2020 = {-210, 0, -60, {2020, 9, 0, 21, 0, 0}, {2020, 3, 0, 21, 0, 0}};
const WindowsZoneRule kNoRule = {-330, 0, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
}  // namespace

TEST(WindowsRuleDaylightAtNoon, NorthSouthFixedAndNone)
{
    struct Case {
        const char* what;
        const WindowsZoneRule* rule;
        int year, month, day;
        bool daylight;
    } cases[] = {
        {"Europe, June", &kCentralEurope, 2024, 6, 15, true},
        {"Europe, December", &kCentralEurope, 2024, 12, 15, false},
        {"Europe, the day before the change", &kCentralEurope, 2024, 3, 30, false},
        {"Europe, the day of the change", &kCentralEurope, 2024, 3, 31, true},
        {"Europe, the last summer day", &kCentralEurope, 2024, 10, 26, true},
        {"Europe, the day the summer ends", &kCentralEurope, 2024, 10, 27, false},
        {"Europe 2025, last Sunday 30 March", &kCentralEurope, 2025, 3, 30, true},
        {"Europe 2025, 29 March", &kCentralEurope, 2025, 3, 29, false},
        {"Adelaide, January", &kAdelaide, 2024, 1, 10, true},
        {"Adelaide, June", &kAdelaide, 2024, 6, 15, false},
        {"Adelaide, 6 April", &kAdelaide, 2024, 4, 6, true},
        {"Adelaide, 7 April", &kAdelaide, 2024, 4, 7, false},
        {"Adelaide, 5 October", &kAdelaide, 2024, 10, 5, false},
        {"Adelaide, 6 October", &kAdelaide, 2024, 10, 6, true},
        {"Adelaide, December", &kAdelaide, 2024, 12, 15, true},
        {"fixed, 20 March", &kFixed2020, 2020, 3, 20, false},
        {"fixed, 21 March", &kFixed2020, 2020, 3, 21, true},
        {"fixed, 20 September", &kFixed2020, 2020, 9, 20, true},
        {"fixed, 21 September", &kFixed2020, 2020, 9, 21, false},
        {"no rule, June", &kNoRule, 2024, 6, 15, false},
        {"no rule, December", &kNoRule, 2024, 12, 15, false},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowsRuleDaylightAtNoon(*c.rule, c.year, c.month, c.day), c.daylight) << c.what;
}

TEST(WindowsTransitionDay, WeekOfTheMonthAndTheLast)
{
    const WindowsTransition secondSundayOfMarch = {0, 3, 0, 2, 2, 0};   // the United States
    const WindowsTransition firstSundayOfNovember = {0, 11, 0, 1, 2, 0};
    const WindowsTransition lastFridayOfFebruary = {0, 2, 5, 5, 0, 0};
    EXPECT_EQ(WindowsTransitionDay(secondSundayOfMarch, 2024), 10);
    EXPECT_EQ(WindowsTransitionDay(secondSundayOfMarch, 2026), 8);
    EXPECT_EQ(WindowsTransitionDay(firstSundayOfNovember, 2024), 3);
    EXPECT_EQ(WindowsTransitionDay(lastFridayOfFebruary, 2024), 23);
    EXPECT_EQ(WindowsTransitionDay(lastFridayOfFebruary, 2030), 22);
    EXPECT_EQ(WindowsTransitionDay(kNoRule.daylightDate, 2024), 0);
}
