// links: dovenar_shell common
// The offset and the zone as the settings keep them, and read back.
#include "dovenar/shell/zone_settings.h"

#include <gtest/gtest.h>

#include <string>

TEST(KeepOffsetInSettings, WholeHoursCutTowardZeroMinutesInTheBlock)
{
    struct Case { int minutes; int hours; bool hasMinutes; } cases[] = {
        {330, 5, true}, {-210, -3, true}, {345, 5, true}, {-30, 0, true}, {60, 1, false}, {0, 0, false},
        {-720, -12, false}, {840, 14, false}, {765, 12, true},
    };
    for (const Case& c : cases) {
        Location location;
        SetDefaultLocation(&location);
        SettingsBlock block;
        SetDefaultSettingsBlock(&block);
        KeepOffsetInSettings(c.minutes, &location, &block);
        EXPECT_EQ(location.timeZone, c.hours) << c.minutes;
        EXPECT_EQ(block.hasOffsetMinutes, c.hasMinutes) << c.minutes;
        int back = 9999;
        EXPECT_EQ(KeptOffsetMinutes(location, block, &back), c.hasMinutes) << c.minutes;
        EXPECT_EQ(back, c.hasMinutes ? c.minutes : 9999) << c.minutes;
        // Whole hours leave the block as a user who changes nothing has it.
        EXPECT_EQ(SettingsBlockIsDefault(block), !c.hasMinutes) << c.minutes;
    }
}

// An older version read the record, changed its hours and wrote the record alone, or
// a block survived beside other hours: the record's hours count.
TEST(KeptOffsetMinutes, HoursChangedSinceCount)
{
    Location location;
    SetDefaultLocation(&location);
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    KeepOffsetInSettings(330, &location, &block);
    location.timeZone = 2;
    int minutes = 0;
    EXPECT_FALSE(KeptOffsetMinutes(location, block, &minutes));
}

TEST(KeepZoneInSettings, NameOrNone)
{
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    KeepZoneInSettings("Asia/Kolkata", &block);
    EXPECT_STREQ(block.zoneName, "Asia/Kolkata");
    KeepZoneInSettings(nullptr, &block);
    EXPECT_STREQ(block.zoneName, "");
    EXPECT_TRUE(SettingsBlockIsDefault(block));
    KeepZoneInSettings("Europe/Zagreb", &block);
    KeepZoneInSettings("", &block);
    EXPECT_TRUE(SettingsBlockIsDefault(block));
}

// 63 bytes fit the field; a longer name is refused whole, not kept cut short.
TEST(KeepZoneInSettings, ANameTooLongIsRefusedNotCut)
{
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    ASSERT_TRUE(KeepZoneInSettings("Europe/Zagreb", &block));
    const std::string fits = "America/" + std::string(55, 'x');    // 63 bytes
    EXPECT_TRUE(KeepZoneInSettings(fits.c_str(), &block));
    EXPECT_EQ(std::string(block.zoneName), fits);
    EXPECT_FALSE(KeepZoneInSettings((fits + "y").c_str(), &block));
    EXPECT_EQ(std::string(block.zoneName), fits) << "the block as it was";
}
