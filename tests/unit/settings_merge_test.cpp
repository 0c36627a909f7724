// links: dovenar_shell common
// Two copies of the program with one settings file: a copy writes only what its user
// changed, over what the other copy saved in the meantime.
#include "dovenar/shell/settings_merge.h"
#include "dovenar/shell/settings_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

StoredSettings Settings(double latitude, double longitude, const char* name, int zone, const char* zoneName = "",
                        const char* method = "")
{
    StoredSettings settings;
    SetDefaultLocation(&settings.location);
    SetDefaultSettingsBlock(&settings.block);
    settings.location.latitude = latitude;
    settings.location.longitude = longitude;
    std::strcpy(settings.location.townName, name);
    settings.location.timeZone = zone;
    std::strcpy(settings.block.zoneName, zoneName);
    std::strcpy(settings.block.method, method);
    return settings;
}

}  // namespace

// Both copies read `read`; the other copy has saved `other` since. What this copy
// writes, for each thing its user may have changed.
TEST(MergeChangedSettings, OnlyTheChangedPartsGoOverTheFile)
{
    const StoredSettings read = Settings(45.49, 15.59, "Sampletown", 1);
    const StoredSettings other = Settings(-33.87, 151.21, "Sydney", 10, "Australia/Sydney", "mwl");
    struct Case {
        const char* what;
        StoredSettings mine;
        bool writes;
        StoredSettings expected;
    };
    const Case cases[] = {
        {"nothing changed: nothing written", read, false, other},
        {"the place", Settings(21.42, 39.83, "Makkah", 1), true,
         Settings(21.42, 39.83, "Makkah", 10, "Australia/Sydney", "mwl")},
        {"only the name", Settings(45.49, 15.59, "Newname", 1), true,
         Settings(45.49, 15.59, "Newname", 10, "Australia/Sydney", "mwl")},
        {"only the zone hours", Settings(45.49, 15.59, "Sampletown", 2), true,
         Settings(-33.87, 151.21, "Sydney", 2, "", "mwl")},
        {"only the zone name", Settings(45.49, 15.59, "Sampletown", 1, "Europe/Zagreb"), true,
         Settings(-33.87, 151.21, "Sydney", 1, "Europe/Zagreb", "mwl")},
        {"only the method", Settings(45.49, 15.59, "Sampletown", 1, "", "isna"), true,
         Settings(-33.87, 151.21, "Sydney", 10, "Australia/Sydney", "isna")},
        {"everything", Settings(1, 2, "Both", 3, "Asia/Kolkata", "egypt"), true,
         Settings(1, 2, "Both", 3, "Asia/Kolkata", "egypt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredSettings merged = other;
        EXPECT_EQ(MergeChangedSettings(read, c.mine, other, &merged), c.writes);
        EXPECT_EQ(merged.location.latitude, c.expected.location.latitude);
        EXPECT_EQ(merged.location.longitude, c.expected.location.longitude);
        EXPECT_STREQ(merged.location.townName, c.expected.location.townName);
        EXPECT_EQ(merged.location.timeZone, c.expected.location.timeZone);
        EXPECT_STREQ(merged.block.zoneName, c.expected.block.zoneName);
        EXPECT_STREQ(merged.block.method, c.expected.block.method);
    }
}

// Bytes after the name's NUL are leftovers, not a change; numbers compare bit for bit.
TEST(MergeChangedSettings, WhatCountsAsAChange)
{
    StoredSettings base = Settings(1, 2, "Town", 3);
    StoredSettings mine = base;
    std::memcpy(mine.location.townName + 10, "leftover", 8);
    EXPECT_FALSE(PlaceChanged(base, mine));
    EXPECT_FALSE(TimeZoneChanged(base, mine));
    EXPECT_FALSE(OtherSettingsChanged(base, mine));
    mine.location.latitude = -0.0;
    base.location.latitude = 0.0;
    EXPECT_TRUE(PlaceChanged(base, mine));
    mine = base;
    mine.block.hasOffsetMinutes = true;
    mine.block.offsetMinutes = 330;
    EXPECT_TRUE(TimeZoneChanged(base, mine));
    EXPECT_FALSE(OtherSettingsChanged(base, mine));
}

// Copy A saves a method and reminder minutes, copy B (started before) then ticks Sunrise
// and closes: the file keeps all three, each entry of the block merged on its own. What
// neither copy changed stays as the file holds it.
// The language, its digits and a town's whole UTF-8 name: A chooses Turkish with Western
// digits, B (started before) saves a town named in Arabic; the file keeps all three.
TEST(MergeChangedSettings, LanguageAndTheTownsWholeName)
{
    const StoredSettings read = Settings(45.49, 15.59, "Sampletown", 1, "Europe/Zagreb");
    StoredSettings a = read;
    std::strcpy(a.block.language, "tr");
    a.block.westernDigits = true;
    StoredSettings b = read;
    std::strcpy(b.location.townName, "????????");
    std::strcpy(b.block.townNameUtf8, "\xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA9");   // al-Qahira
    b.location.latitude = 30.04;
    StoredSettings afterA, afterB;
    ASSERT_TRUE(MergeChangedSettings(read, a, read, &afterA));
    ASSERT_TRUE(MergeChangedSettings(read, b, afterA, &afterB));
    EXPECT_STREQ(afterB.block.language, "tr");
    EXPECT_TRUE(afterB.block.westernDigits);
    EXPECT_STREQ(afterB.block.townNameUtf8, b.block.townNameUtf8);
    EXPECT_STREQ(afterB.location.townName, "????????");
    // A later copy that changed only its language keeps B's town and its whole name.
    StoredSettings c = afterB;
    std::strcpy(c.block.language, "ar");
    StoredSettings afterC;
    ASSERT_TRUE(MergeChangedSettings(afterB, c, afterB, &afterC));
    EXPECT_STREQ(afterC.block.language, "ar");
    EXPECT_STREQ(afterC.block.townNameUtf8, b.block.townNameUtf8);
}

// "Windows' language" chosen again on the options page: the language goes from the file
// (no tag 81 is written), whatever another copy saved meanwhile.
TEST(MergeChangedSettings, WindowsLanguageChosenAgain)
{
    StoredSettings read = Settings(45.49, 15.59, "Sampletown", 1, "Europe/Zagreb");
    std::strcpy(read.block.language, "tr");
    StoredSettings mine = read;
    mine.block.language[0] = '\0';
    StoredSettings onDisk = read;
    std::strcpy(onDisk.block.method, "mwl");   // another copy's save
    StoredSettings merged;
    ASSERT_TRUE(MergeChangedSettings(read, mine, onDisk, &merged));
    EXPECT_STREQ(merged.block.language, "");
    EXPECT_STREQ(merged.block.method, "mwl");
    std::vector<unsigned char> bytes;
    EncodeSettingsBlock(merged.block, &bytes);
    SettingsBlock back;
    SetDefaultSettingsBlock(&back);
    std::strcpy(back.language, "??");
    ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &back));
    EXPECT_STREQ(back.language, "");
}

TEST(MergeChangedSettings, EachEntryOfTheBlockOnItsOwn)
{
    const StoredSettings read = Settings(45.49, 15.59, "Sampletown", 1, "Europe/Zagreb");
    StoredSettings a = read;
    std::strcpy(a.block.method, "mwl");
    a.block.reminderMinutesBefore = 25;
    a.block.hijriAdjustDays = 1;
    a.block.todayShowsFurtherTimes = true;
    StoredSettings b = read;
    b.block.reminderPrayers |= kReminderSunrise;
    b.block.hasElevation = true;
    b.block.elevationMetres = 300;
    b.block.calendarShowsOtherDay = true;

    StoredSettings fileAfterA;
    ASSERT_TRUE(MergeChangedSettings(read, a, read, &fileAfterA));
    StoredSettings fileAfterB;
    ASSERT_TRUE(MergeChangedSettings(read, b, fileAfterA, &fileAfterB));
    EXPECT_STREQ("mwl", fileAfterB.block.method);
    EXPECT_EQ(25, fileAfterB.block.reminderMinutesBefore);
    EXPECT_EQ(1, fileAfterB.block.hijriAdjustDays);
    EXPECT_EQ(kDefaultReminderPrayers | kReminderSunrise, fileAfterB.block.reminderPrayers);
    EXPECT_TRUE(fileAfterB.block.hasElevation);
    EXPECT_EQ(300.0, fileAfterB.block.elevationMetres);
    EXPECT_TRUE(fileAfterB.block.calendarShowsOtherDay);
    EXPECT_TRUE(fileAfterB.block.todayShowsFurtherTimes);
    EXPECT_STREQ("Europe/Zagreb", fileAfterB.block.zoneName);
    EXPECT_STREQ("Sampletown", fileAfterB.location.townName);

    // The reminders' choice bit by bit: A's night off stays beside B's sunrise on.
    StoredSettings a3 = read;
    a3.block.reminderPrayers &= ~kReminderIsha;
    StoredSettings b3 = read;
    b3.block.reminderPrayers |= kReminderSunrise;
    StoredSettings afterA3, afterB3;
    ASSERT_TRUE(MergeChangedSettings(read, a3, read, &afterA3));
    ASSERT_TRUE(MergeChangedSettings(read, b3, afterA3, &afterB3));
    EXPECT_EQ((kDefaultReminderPrayers & ~kReminderIsha) | kReminderSunrise, afterB3.block.reminderPrayers);

    // B also turns off a setting A turned on: B's later change wins for that entry alone.
    StoredSettings a2 = read;
    a2.block.keepRunningInTray = true;
    std::strcpy(a2.block.asrSchool, "hanafi");
    StoredSettings afterA2;
    ASSERT_TRUE(MergeChangedSettings(read, a2, read, &afterA2));
    StoredSettings b2 = a2;  // B read the file after A saved
    b2.block.keepRunningInTray = false;
    StoredSettings afterB2;
    ASSERT_TRUE(MergeChangedSettings(a2, b2, afterA2, &afterB2));
    EXPECT_FALSE(afterB2.block.keepRunningInTray);
    EXPECT_STREQ("hanafi", afterB2.block.asrSchool);
}

// The entries other programs' versions added (a custom convention, the congregation
// times) are merged on their own as well: each copy's change is kept, and a change of
// one of them alone is a change to write.
TEST(MergeChangedSettings, CustomConventionAndCongregationTimes)
{
    const StoredSettings read = Settings(45.49, 15.59, "Sampletown", 1, "Europe/Zagreb");
    StoredSettings a = read;
    a.block.hasCustomConvention = true;
    a.block.customFajrDegrees = 18.0;
    a.block.customIshaDegrees = -1.0;
    a.block.customIshaMinutes = -1.0;
    a.block.customRounding = 2;
    EXPECT_TRUE(OtherSettingsChanged(read, a));
    StoredSettings b = read;
    std::strcpy(b.block.iqamahRules, "fajr=+20,dhuhr=13:30");
    b.block.iqamahRoundMinutes = 5;
    std::strcpy(b.block.jumuahTimes, "13:15,14:00");
    EXPECT_TRUE(OtherSettingsChanged(read, b));

    StoredSettings fileAfterA, fileAfterB;
    ASSERT_TRUE(MergeChangedSettings(read, a, read, &fileAfterA));
    ASSERT_TRUE(MergeChangedSettings(read, b, fileAfterA, &fileAfterB));
    EXPECT_TRUE(fileAfterB.block.hasCustomConvention);
    EXPECT_EQ(18.0, fileAfterB.block.customFajrDegrees);
    EXPECT_EQ(2, fileAfterB.block.customRounding);
    EXPECT_STREQ("fajr=+20,dhuhr=13:30", fileAfterB.block.iqamahRules);
    EXPECT_EQ(5, fileAfterB.block.iqamahRoundMinutes);
    EXPECT_STREQ("13:15,14:00", fileAfterB.block.jumuahTimes);
}

// The save itself, on a real file: a first run writes though nothing changed; copy B's
// zone, saved after copy A read the file, survives A's save of a new place; a save
// with nothing changed writes nothing (the file keeps B's bytes).
TEST(SaveChangedSettings, TwoCopiesOnOneFile)
{
    std::string directory = testing::TempDir() + "settings_save_" + std::to_string(::getpid());
    std::string mkdir = "mkdir -p '" + directory + "'";
    ASSERT_EQ(std::system(mkdir.c_str()), 0);
    std::string path = directory + "/varkel.cfg";
    std::remove(path.c_str());
    StoredSettings read = Settings(45.49, 15.59, "Sampletown", 1);
    StoredSettings savedA = read, savedB = read;
    ASSERT_EQ(SaveChangedSettings(path.c_str(), read, &savedA), kSafeFileWritten);   // the first run
    StoredSettings b = read;
    b.location.timeZone = 7;
    ASSERT_EQ(SaveChangedSettings(path.c_str(), b, &savedB), kSafeFileWritten);
    StoredSettings a = read;
    a.location.latitude = 10.0;
    std::strcpy(a.location.townName, "Alpha");
    ASSERT_EQ(SaveChangedSettings(path.c_str(), a, &savedA), kSafeFileWritten);
    StoredSettings back;
    SetDefaultLocation(&back.location);
    SetDefaultSettingsBlock(&back.block);
    ASSERT_TRUE(ReadSettingsWithBlock(path.c_str(), &back.location, &back.block));
    EXPECT_STREQ(back.location.townName, "Alpha");
    EXPECT_EQ(back.location.latitude, 10.0);
    EXPECT_EQ(back.location.timeZone, 7);   // B's zone kept
    // B closes with nothing changed since its save: A's place stays.
    ASSERT_EQ(SaveChangedSettings(path.c_str(), b, &savedB), kSafeFileWritten);
    ASSERT_TRUE(ReadSettingsWithBlock(path.c_str(), &back.location, &back.block));
    EXPECT_STREQ(back.location.townName, "Alpha");
    std::remove(path.c_str());
    rmdir(directory.c_str());
}
