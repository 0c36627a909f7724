// links: common
// The zones that matter most, across their clock changes, the old names, the wall times
// a change skips or repeats, the typed offsets, and the data file's reader on damage.
#include "common/time_zone.h"
#include "common/zone_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

struct ZoneCase {
    const char* zone;
    int year, month, day;
    double hours;
    int offsetMinutes;
    bool daylight;
};

TEST(TimeZone, OffsetsAtLocalTimesOfTheZonesThatMatter)
{
    const ZoneCase cases[] = {
        {"Asia/Kolkata", 1970, 1, 1, 12.0, 330, false},
        {"Asia/Kolkata", 2024, 6, 15, 12.0, 330, false},
        {"Asia/Kathmandu", 1985, 12, 31, 12.0, 330, false},
        {"Asia/Kathmandu", 1986, 1, 1, 12.0, 345, false},
        {"Asia/Kathmandu", 2100, 12, 31, 12.0, 345, false},
        {"Asia/Tehran", 2021, 1, 15, 12.0, 210, false},
        {"Asia/Tehran", 2022, 6, 21, 12.0, 270, true},   // its last summer time
        {"Asia/Tehran", 2023, 6, 21, 12.0, 210, false},
        {"Australia/Adelaide", 2024, 1, 15, 12.0, 630, true},
        {"Australia/Adelaide", 2024, 7, 15, 12.0, 570, false},
        {"Australia/Lord_Howe", 2024, 1, 15, 12.0, 660, true},  // half an hour of summer time
        {"Australia/Lord_Howe", 2024, 7, 15, 12.0, 630, false},
        {"America/St_Johns", 2024, 1, 15, 12.0, -210, false},
        {"America/St_Johns", 2024, 7, 15, 12.0, -150, true},
        // London and Zagreb: the last Sunday of March and of October 2024, noon on the
        // days around, 02:30 skipped in March (the offset before the change) and 01:30 or
        // 02:30 repeated in October (the first of the two, still summer time).
        {"Europe/London", 2024, 3, 30, 12.0, 0, false},
        {"Europe/London", 2024, 3, 31, 12.0, 60, true},
        {"Europe/London", 2024, 3, 31, 1.5, 0, false},
        {"Europe/London", 2024, 3, 31, 2.5, 60, true},
        {"Europe/London", 2024, 10, 26, 12.0, 60, true},
        {"Europe/London", 2024, 10, 27, 1.5, 60, true},
        {"Europe/London", 2024, 10, 27, 12.0, 0, false},
        {"Europe/Zagreb", 2024, 3, 30, 12.0, 60, false},
        {"Europe/Zagreb", 2024, 3, 31, 2.5, 60, false},
        {"Europe/Zagreb", 2024, 3, 31, 3.5, 120, true},
        {"Europe/Zagreb", 2024, 3, 31, 12.0, 120, true},
        {"Europe/Zagreb", 2024, 10, 27, 2.5, 120, true},
        {"Europe/Zagreb", 2024, 10, 27, 3.5, 60, false},
        {"Europe/Zagreb", 2024, 10, 28, 12.0, 60, false},
        // Chile's summer ends on the first Sunday of April and starts on the first of
        // September (2024).
        {"America/Santiago", 2024, 1, 15, 12.0, -180, true},
        {"America/Santiago", 2024, 4, 6, 12.0, -180, true},
        {"America/Santiago", 2024, 4, 7, 12.0, -240, false},
        {"America/Santiago", 2024, 9, 7, 12.0, -240, false},
        {"America/Santiago", 2024, 9, 8, 12.0, -180, true},
        // Morocco keeps +01 and goes back to +00 around Ramadan; tzdata counts the +00
        // weeks as its (negative) daylight saving.
        {"Africa/Casablanca", 2024, 1, 15, 12.0, 60, false},
        {"Africa/Casablanca", 2024, 3, 20, 12.0, 0, true},
        {"Africa/Casablanca", 2024, 4, 20, 12.0, 60, false},
        {"Africa/Casablanca", 2030, 1, 20, 12.0, 0, true},
        {"Pacific/Chatham", 2024, 1, 15, 12.0, 825, true},
        {"Pacific/Chatham", 2024, 7, 15, 12.0, 765, false},
    };
    for (const ZoneCase& c : cases) {
        int zone = FindZone(c.zone);
        ASSERT_GE(zone, 0) << c.zone;
        ZoneOffset o = ZoneOffsetAtLocalTime(zone, c.year, c.month, c.day, c.hours);
        EXPECT_EQ(o.offsetMinutes, c.offsetMinutes) << c.zone << " " << c.year << "-" << c.month << "-" << c.day << " "
                                                    << c.hours;
        EXPECT_EQ(o.daylight, c.daylight) << c.zone << " " << c.year << "-" << c.month << "-" << c.day << " "
                                          << c.hours;
    }
}

TEST(TimeZone, InstantsAroundLondonsSpringChange)
{
    // 2024-03-31 01:00 UTC = 1711846800.
    int london = FindZone("Europe/London");
    EXPECT_EQ(ZoneOffsetAtInstant(london, 1711846799).offsetMinutes, 0);
    EXPECT_EQ(ZoneOffsetAtInstant(london, 1711846800).offsetMinutes, 60);
    EXPECT_TRUE(ZoneOffsetAtInstant(london, 1711846800).daylight);
    // Outside the data: the nearer end's offset (London in winter 1970 was on British
    // Standard Time, +1 all year; late 2100 is winter time).
    EXPECT_EQ(ZoneOffsetAtInstant(london, -1000000000).offsetMinutes, 60);
    EXPECT_EQ(ZoneOffsetAtInstant(london, 8000000000LL).offsetMinutes, 0);
}

TEST(TimeZone, NamesOldNamesAndUnknownNames)
{
    ASSERT_GT(ZoneCount(), 300);
    EXPECT_STREQ(ZoneName(0), "Africa/Abidjan");
    for (int z = 1; z < ZoneCount(); ++z) EXPECT_LT(std::strcmp(ZoneName(z - 1), ZoneName(z)), 0) << ZoneName(z);
    EXPECT_EQ(FindZone("Asia/Calcutta"), FindZone("Asia/Kolkata"));
    EXPECT_EQ(FindZone("Asia/Katmandu"), FindZone("Asia/Kathmandu"));
    EXPECT_STREQ(ZoneName(FindZone("Asia/Calcutta")), "Asia/Kolkata");
    EXPECT_GE(FindZone("Europe/Zagreb"), 0);
    EXPECT_EQ(FindZone("asia/kolkata"), -1);  // exact case
    EXPECT_EQ(FindZone("Asia/Nowhere"), -1);
    EXPECT_EQ(FindZone(""), -1);
    EXPECT_EQ(FindZone(nullptr), -1);
    EXPECT_STREQ(ZoneName(-1), "");
    EXPECT_STREQ(ZoneName(ZoneCount()), "");
    EXPECT_EQ(ZoneOffsetAtInstant(-1, 0).offsetMinutes, 0);
    // Hours outside the day are held to it: not a number is midnight.
    int kolkata = FindZone("Asia/Kolkata");
    EXPECT_EQ(ZoneOffsetAtLocalTime(kolkata, 2024, 1, 1, std::nan("")).offsetMinutes, 330);
    EXPECT_EQ(ZoneOffsetAtLocalTime(FindZone("Europe/London"), 2024, 3, 30, 1e300).offsetMinutes, 0);
    EXPECT_EQ(std::strlen(ZoneDataVersion()), 5u);  // "2025b"
}

TEST(TimeZone, TypedOffsets)
{
    struct Good {
        const char* text;
        std::int32_t minutes;
    };
    const Good good[] = {
        {"5", 300},       {"-3", -180},    {"5.5", 330},     {"5:30", 330},  {"+05:30", 330},
        {"-3:30", -210},  {"5:45", 345},   {"+14", 840},     {"-12", -720},  {" 5.75 ", 345},
        {"0", 0},         {"-0:30", -30},  {"+12:45", 765},  {"14:00", 840}, {"-12:00", -720},
        {"\t-9.5", -570}, {"1.25", 75},    {"+0", 0},
    };
    for (const Good& g : good) {
        std::int32_t minutes = 12345;
        EXPECT_TRUE(ParseOffsetText(g.text, &minutes)) << g.text;
        EXPECT_EQ(minutes, g.minutes) << g.text;
    }
    const char* bad[] = {"5:75", "+15:00", "abc", "0x10", "", " ", "+", "5:", "5:3", "5:300", ":30", ".5",
                         "5.", "14:01", "-12:01", "-12.5", "5,5", "5 30", "5.3333", "123", "1e1", "--5", "+-5"};
    for (const char* b : bad) {
        std::int32_t minutes = 12345;
        EXPECT_FALSE(ParseOffsetText(b, &minutes)) << b;
        EXPECT_EQ(minutes, 12345) << b;
    }
    EXPECT_FALSE(ParseOffsetText(nullptr, nullptr));
}

TEST(TimeZone, OffsetTexts)
{
    const struct {
        std::int32_t minutes;
        const char* text;
    } cases[] = {{330, "+05:30"}, {-210, "-03:30"}, {0, "+00:00"}, {-720, "-12:00"}, {840, "+14:00"}, {-30, "-00:30"}};
    for (const auto& c : cases) {
        char text[8];
        FormatOffsetText(c.minutes, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

// The programs' compiled-in copy, packed at build time, is the committed file byte for
// byte.
TEST(ZoneDataReader, CompiledCopyIsTheCommittedFile)
{
    std::FILE* file = std::fopen(DOVENAR_SOURCE_DIR "/common/zone_data.bin", "rb");
    ASSERT_NE(file, nullptr);
    std::vector<unsigned char> committed;
    for (int c; (c = std::fgetc(file)) != EOF;) committed.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
    std::size_t size = 0;
    const unsigned char* compiled = CompiledZoneData(&size);
    ASSERT_NE(compiled, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(compiled, compiled + size), committed);
    EXPECT_GT(size, 30000u);
}

// The data read from a copy cut short anywhere, or with its counts made larger, is
// refused rather than read outside the bytes.
TEST(ZoneDataReader, RefusesDamagedData)
{
    ZoneDataView view;
    std::size_t compiledSize = 0;
    const unsigned char* compiled = CompiledZoneData(&compiledSize);
    ASSERT_NE(compiled, nullptr);
    ASSERT_TRUE(ReadZoneData(compiled, compiledSize, &view));
    std::vector<unsigned char> copy(compiled, compiled + compiledSize);
    for (std::size_t size = 0; size < copy.size(); size += 97)
        EXPECT_FALSE(ReadZoneData(copy.data(), size, &view)) << size;
    const std::size_t countFields[] = {10, 12, 14, 16, 18, 20, 24, 28};  // zones .. names' size
    for (std::size_t field : countFields) {
        std::vector<unsigned char> damaged = copy;
        damaged[field + 1] ^= 0x40;
        EXPECT_FALSE(ReadZoneData(damaged.data(), damaged.size(), &view)) << field;
    }
    std::vector<unsigned char> otherFormat = copy;
    otherFormat[4] = 2;
    EXPECT_FALSE(ReadZoneData(otherFormat.data(), otherFormat.size(), &view));
}
