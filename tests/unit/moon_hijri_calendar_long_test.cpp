// links: varkel_core engine_calendar
// Every civil day the companion tool can be given, 15 October 1582 to 31 December 9999.
#include "tests/unit/moon_hijri_properties.h"

#include <gtest/gtest.h>

TEST(GregorianToHijriByMoonPhases, PropertiesOverTheWholeRange)
{
    long checked = CheckHijriDaysBetween(1582, 10, 15, 9999, 12, 31);
    EXPECT_EQ(checked, (long)(GregorianToJulianDay(9999, 12, 31) - GregorianToJulianDay(1582, 10, 15)) + 1);
}
