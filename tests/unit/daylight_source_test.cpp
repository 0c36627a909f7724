// links: varkel_core common
// Whose summer-time rules the companion applies, and the line saying so.
#include "varkel/daylight_source.h"

#include "common/time_zone.h"

#include <gtest/gtest.h>

TEST(ChooseDaylightSource, ChosenZoneElseTheComputersOnItsOwnOffsetElseNone)
{
    struct Case {
        bool checked;
        const char* zone;
        bool computersOffset;   // the offset typed is the computer's standard offset
        int kind;
        const char* chosen;     // the zone whose rules apply, or null
        const char* text;
    } cases[] = {
        {true, "Australia/Sydney", false, kDaylightOfSavedZone, "Australia/Sydney",
         "Summer time by the rules of Australia/Sydney."},
        {true, "Australia/Sydney", true, kDaylightOfSavedZone, "Australia/Sydney",
         "Summer time by the rules of Australia/Sydney."},
        {true, "Asia/Calcutta", false, kDaylightOfSavedZone, "Asia/Kolkata",
         "Summer time by the rules of Asia/Kolkata."},
        {true, "", true, kDaylightOfComputer, nullptr, "Summer time by the rules of this computer's time zone."},
        {true, nullptr, true, kDaylightOfComputer, nullptr, "Summer time by the rules of this computer's time zone."},
        {true, "Atlantis/Nowhere", true, kDaylightOfComputer, nullptr,
         "Summer time by the rules of this computer's time zone."},
        // Sydney's offset typed on a computer in Paris: the computer's rules are not the
        // place's, so none apply, and the line says so.
        {true, "", false, kDaylightWithoutRules, nullptr,
         "No summer time hour: the offset is not this computer's. Choose the place's zone below."},
        {false, "Europe/Zagreb", true, kDaylightOff, nullptr, "No summer time hour."},
        {false, "", false, kDaylightOff, nullptr, "No summer time hour."},
    };
    for (const Case& c : cases) {
        DaylightSource source = ChooseDaylightSource(c.checked, c.zone, c.computersOffset);
        EXPECT_EQ(source.kind, c.kind) << (c.zone ? c.zone : "null");
        if (c.chosen != nullptr) {
            ASSERT_GE(source.zone, 0);
            EXPECT_STREQ(ZoneName(source.zone), c.chosen);
        } else {
            EXPECT_EQ(source.zone, -1);
        }
        char text[160];
        FormatDaylightSource(source, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}
