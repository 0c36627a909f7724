// links: varkel_core common
// Whose summer-time rules the companion applies, and the line saying so.
#include "varkel/daylight_source.h"

#include "common/time_zone.h"

#include <gtest/gtest.h>

// Feeds a checkbox state and a saved zone name to ChooseDaylightSource, then passes its result to
// FormatDaylightSource and checks the sentence. An unchecked box wins even over a valid zone, an
// older name such as Asia/Calcutta comes back as Asia/Kolkata, and an empty, null or unknown name
// falls back to the computer's rules.
TEST(ChooseDaylightSource, SavedZoneElseTheComputersElseNone)
{
    struct Case {
        bool checked;
        const char* saved;
        int kind;
        const char* zone;   // the zone chosen, or null
        const char* text;
    } cases[] = {
        {true, "Australia/Sydney", kDaylightOfSavedZone, "Australia/Sydney",
         "Summer time by the rules of Australia/Sydney, the zone Dovenar keeps."},
        {true, "Asia/Calcutta", kDaylightOfSavedZone, "Asia/Kolkata",
         "Summer time by the rules of Asia/Kolkata, the zone Dovenar keeps."},
        {true, "", kDaylightOfComputer, nullptr, "Summer time by the rules of this computer's time zone."},
        {true, nullptr, kDaylightOfComputer, nullptr, "Summer time by the rules of this computer's time zone."},
        {true, "Atlantis/Nowhere", kDaylightOfComputer, nullptr,
         "Summer time by the rules of this computer's time zone."},
        {false, "Europe/Zagreb", kDaylightOff, nullptr, "No summer time hour."},
    };
    for (const Case& c : cases) {
        DaylightSource source = ChooseDaylightSource(c.checked, c.saved);
        EXPECT_EQ(source.kind, c.kind) << (c.saved ? c.saved : "null");
        if (c.zone != nullptr) {
            // Asserted, not expected, so that ZoneName is not called with a negative index.
            ASSERT_GE(source.zone, 0);
            EXPECT_STREQ(ZoneName(source.zone), c.zone);
        } else {
            // Without a saved zone in use, the index must be exactly -1.
            EXPECT_EQ(source.zone, -1);
        }
        char text[160];
        FormatDaylightSource(source, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}
