// links: dovenar_shell engine common
// The convention in the settings block: what is stored reads back the same through the
// file, defaults write nothing, an old 280-byte file and unknown names read as classic.
#include "dovenar/shell/convention_settings.h"
#include "dovenar/shell/settings_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

static std::string TempPath(const char* name)
{
    return std::string("/tmp/dovenar-convention-settings-") + std::to_string(getpid()) + "-" + name;
}

static void ExpectSameChoice(const ConventionChoice& a, const ConventionChoice& b)
{
    EXPECT_EQ(a.convention, b.convention);
    EXPECT_EQ(a.asrSchool, b.asrSchool);
    EXPECT_EQ(a.highLatitudeRule, b.highLatitudeRule);
    for (int i = 0; i < kAdjustedTimes; ++i) EXPECT_EQ(a.adjustMinutes[i], b.adjustMinutes[i]) << i;
    EXPECT_EQ(a.hasElevation, b.hasElevation);
    EXPECT_EQ(a.elevationMetres, b.elevationMetres);
    EXPECT_EQ(a.fajrDegrees, b.fajrDegrees);
    EXPECT_EQ(a.ishaDegrees, b.ishaDegrees);
    EXPECT_EQ(a.ishaMinutes, b.ishaMinutes);
    EXPECT_EQ(a.rounding, b.rounding);
    EXPECT_EQ(a.shafaq, b.shafaq);
    EXPECT_EQ(a.nearestLatitudeDegrees, b.nearestLatitudeDegrees);
}

TEST(ConventionSettings, RoundTripThroughTheFile)
{
    Location place;
    SetDefaultLocation(&place);
    ConventionChoice stored;
    SetDefaultConventionChoice(&stored);
    stored.convention = FindConvention("singapore");
    stored.asrSchool = kHanafiAsrSchool;
    stored.highLatitudeRule = kHighLatitudeAngle;
    double minutes[kAdjustedTimes] = {2, -1, 0, 3, 120, -120};
    for (int i = 0; i < kAdjustedTimes; ++i) stored.adjustMinutes[i] = minutes[i];
    stored.hasElevation = true;
    stored.elevationMetres = 1250.5;
    // A matched mosque's own: Fajr at 16.3 degrees, Isha 75 minutes after Maghrib, up.
    stored.fajrDegrees = 16.3;
    stored.ishaMinutes = 75;
    stored.rounding = kRoundingUp;
    stored.shafaq = kShafaqAhmer;
    stored.nearestLatitudeDegrees = 50.0;

    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    StoreConventionChoice(stored, &block);
    EXPECT_STREQ(block.method, "singapore");
    EXPECT_STREQ(block.asrSchool, "hanafi");
    EXPECT_STREQ(block.highLatitude, "angle");
    std::string path = TempPath("round.cfg");
    ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), place, block));

    Location readPlace;
    SettingsBlock readBlock;
    SetDefaultSettingsBlock(&readBlock);
    ASSERT_TRUE(ReadSettingsWithBlock(path.c_str(), &readPlace, &readBlock));
    ConventionChoice read;
    ConventionChoiceFromSettings(readBlock, &read);
    ExpectSameChoice(read, stored);
    std::remove(path.c_str());

    // nearest-latitude fits the block's 15 characters as "nearest-lat".
    stored.highLatitudeRule = kHighLatitudeNearestLatitude;
    StoreConventionChoice(stored, &block);
    EXPECT_STREQ(block.highLatitude, "nearest-lat");
    ConventionChoiceFromSettings(block, &read);
    ExpectSameChoice(read, stored);
}

// The classic defaults store nothing: the file stays 280 bytes. And a 280-byte file of
// an older version reads as the classic defaults.
TEST(ConventionSettings, DefaultsAndOldFile)
{
    Location place;
    SetDefaultLocation(&place);
    ConventionChoice classic;
    SetDefaultConventionChoice(&classic);
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    std::strcpy(block.method, "mwl");   // a choice the user then set back
    StoreConventionChoice(classic, &block);
    EXPECT_TRUE(SettingsBlockIsDefault(block));
    std::string path = TempPath("old.cfg");
    ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), place, block));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fseek(file, 0, SEEK_END);
    EXPECT_EQ(std::ftell(file), 280);
    std::fclose(file);

    SettingsBlock readBlock;
    ASSERT_TRUE(ReadSettingsWithBlock(path.c_str(), &place, &readBlock));
    ConventionChoice read;
    read.convention = FindConvention("mwl");
    ConventionChoiceFromSettings(readBlock, &read);
    ExpectSameChoice(read, classic);
    std::remove(path.c_str());
}

TEST(ConventionSettings, UnknownNamesReadAsDefaults)
{
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    std::strcpy(block.method, "newer");
    std::strcpy(block.asrSchool, "other");
    std::strcpy(block.highLatitude, "polar");
    block.adjustMinutes[3] = 4;
    ConventionChoice read;
    ConventionChoiceFromSettings(block, &read);
    EXPECT_EQ(read.convention, &kConventions[kClassicConvention]);
    EXPECT_EQ(read.asrSchool, kStandardAsrSchool);
    EXPECT_EQ(read.highLatitudeRule, kConventionHighLatitudeRule);
    EXPECT_EQ(read.adjustMinutes[3], 4.0);
}
