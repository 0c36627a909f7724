// links: dovenar_shell common
// The town's name in "varkel.cfg": UTF-8 in the program, Windows-1252 (a best fit) in the
// 280-byte record for older versions, the whole name in the settings block when the best
// fit loses characters; a record an older version changed since is read as it says.
#include "dovenar/shell/settings_file.h"
#include "dovenar/report/text_buffer.h"

#include "tests/unit/tool_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

static std::string SettingsPath(const char* name)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch";
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/settings_town_" + name + ".cfg";
    std::remove(path.c_str());
    return path;
}

static Location Place(const char* name)
{
    Location location;
    SetDefaultLocation(&location);
    std::snprintf(location.townName, sizeof location.townName, "%s", name);
    return location;
}

// A Latin letter the code page lacks as the letter of its Unicode decomposition (NFD),
// the code page's own characters as they are, anything else as '?'.
TEST(SettingsTownName, BestFitInWindows1252)
{
    const struct { const char* utf8; const char* codePage; } kCases[] = {
        {"Sampletown", "Sampletown"},
        {"D\xC3\xBCsseldorf", "D\xFCsseldorf"},                    // ü is in the code page
        {"\xC4\xB0stanbul", "Istanbul"},                            // İ
        {"Kayseri \xC5\x9E" "ehir", "Kayseri Sehir"},              // Ş
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "L\xF3" "dz"},            // Łódź
        {"\xC5\x92uvre \xE2\x82\xAC", "\x8Cuvre \x80"},            // Œ and € are in it
        {"\xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA9", "???????"},   // القاهرة
        {"D\xFCsseldorf", "D\xFCsseldorf"},                         // already Windows-1252
    };
    for (const auto& c : kCases) EXPECT_EQ(TextAsWindows1252(c.utf8), c.codePage) << c.utf8;
}

TEST(SettingsTownName, WholeNameKeptInTheBlockWhereTheCodePageLosesIt)
{
    const struct { const char* name; const char* record; bool inBlock; } kCases[] = {
        {"Sampletown", "Sampletown", false},
        {"D\xC3\xBCsseldorf", "D\xFCsseldorf", false},
        {"\xC4\xB0stanbul", "Istanbul", true},
        {"\xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA9", "???????", true},
    };
    for (const auto& c : kCases) {
        std::string path = SettingsPath("block");
        SettingsBlock block;
        SetDefaultSettingsBlock(&block);
        ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), Place(c.name), block)) << c.name;
        std::string bytes = ReadWholeFile(path);
        ASSERT_GE(bytes.size(), 280u);
        EXPECT_STREQ(bytes.c_str() + 16, c.record) << c.name;   // what an older version shows
        EXPECT_EQ(bytes.size() > 280, c.inBlock) << c.name;      // nothing else changed
        Location read;
        SettingsBlock readBlock;
        ASSERT_TRUE(ReadSettingsWithBlock(path.c_str(), &read, &readBlock));
        EXPECT_STREQ(read.townName, c.name);
    }
}

// An older version changed the town and kept the bytes after the record: its name holds.
TEST(SettingsTownName, RecordChangedByAnOlderVersionWins)
{
    std::string path = SettingsPath("older");
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), Place("\xC4\xB0stanbul"), block));
    std::string bytes = ReadWholeFile(path);
    std::memset(&bytes[16], 0, 260);
    std::memcpy(&bytes[16], "K\xF6ln", 4);   // Köln, in Windows-1252
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    Location read;
    SettingsBlock readBlock;
    ASSERT_TRUE(ReadSettingsWithBlock(path.c_str(), &read, &readBlock));
    EXPECT_STREQ(read.townName, "K\xC3\xB6ln");
}

TEST(SettingsTownName, LanguageAndDigitsKept)
{
    std::string path = SettingsPath("language");
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    std::strcpy(block.language, "ur");
    block.westernDigits = true;
    ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), Place("Lahore"), block));
    Location read;
    SettingsBlock readBlock;
    ASSERT_TRUE(ReadSettingsWithBlock(path.c_str(), &read, &readBlock));
    EXPECT_STREQ(readBlock.language, "ur");
    EXPECT_TRUE(readBlock.westernDigits);
}

// A Windows-1252 name too long for the field in UTF-8 stays as it was, and saving it
// again writes the same record.
TEST(SettingsTownName, LongOlderNameKeptWhole)
{
    std::string path = SettingsPath("long");
    std::string name(259, '\xE9');   // é 259 times: 518 bytes in UTF-8
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), Place(name.c_str()), block));
    std::string written = ReadWholeFile(path);
    Location read;
    SettingsBlock readBlock;
    ASSERT_TRUE(ReadSettingsWithBlock(path.c_str(), &read, &readBlock));
    EXPECT_EQ(std::string(read.townName), name);
    ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), read, readBlock));
    EXPECT_EQ(ReadWholeFile(path), written);
    EXPECT_EQ(written.size(), 280u);
}
