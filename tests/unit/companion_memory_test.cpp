// links: varkel_core common
// What the companion keeps between runs, and the whole-number boxes and town name it
// refuses.
#include "varkel/companion_inputs.h"
#include "varkel/companion_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CompanionMemory, ThePlaceZoneAndDaylightChoiceComeBack)
{
    CompanionLocationRecord sydney = {"Sydney", 0, 1, 1, 0, 1, 33, 52, 151, 12, 10.0};
    char text[kCompanionMemorySize];
    std::size_t length = FormatCompanionMemory(sydney, "Australia/Sydney", text, sizeof text);
    EXPECT_STREQ(text,
                 "Varkel place 1\r\ntown=Sydney\r\nlatitude=33 52 S\r\nlongitude=151 12 E\r\ntime zone=10.0\r\n"
                 "daylight=1\r\nzone=Australia/Sydney\r\n");
    CompanionLocationRecord read = kBuiltInCompanionLocation;
    char zone[kCompanionZoneNameSize] = "";
    ASSERT_TRUE(ParseCompanionMemory(text, length, &read, zone));
    EXPECT_STREQ(read.townName, "Sydney");
    EXPECT_EQ(read.south, 1);
    EXPECT_EQ(read.north, 0);
    EXPECT_EQ(read.east, 1);
    EXPECT_EQ(read.latitudeDegrees, 33);
    EXPECT_EQ(read.latitudeMinutes, 52);
    EXPECT_EQ(read.longitudeDegrees, 151);
    EXPECT_EQ(read.longitudeMinutes, 12);
    EXPECT_EQ(read.timeZone, 10.0);
    EXPECT_EQ(read.daylight, 1);
    EXPECT_STREQ(zone, "Australia/Sydney");

    // Half-hour zones and no zone, west and off.
    CompanionLocationRecord stJohns = {"St. John's", 1, 0, 0, 1, 0, 47, 34, 52, 43, -3.5};
    length = FormatCompanionMemory(stJohns, "", text, sizeof text);
    ASSERT_TRUE(ParseCompanionMemory(text, length, &read, zone));
    EXPECT_STREQ(read.townName, "St. John's");
    EXPECT_EQ(read.west, 1);
    EXPECT_EQ(read.timeZone, -3.5);
    EXPECT_EQ(read.daylight, 0);
    EXPECT_STREQ(zone, "");
}

TEST(CompanionMemory, ADamagedFileIsNotTaken)
{
    const char* bad[] = {
        "",
        "Another program's file\r\ntown=X\r\n",
        "Varkel place 1\r\ntown=Sydney\r\nlatitude=33 52 S\r\nlongitude=151 12 E\r\ndaylight=1\r\n",   // no zone
        "Varkel place 1\r\ntown=Sydney\r\nlatitude=95 0 N\r\nlongitude=151 12 E\r\ntime zone=10\r\ndaylight=1\r\n",
        "Varkel place 1\r\ntown=Sydney\r\nlatitude=33 52 Q\r\nlongitude=151 12 E\r\ntime zone=10\r\ndaylight=1\r\n",
        // An angle without its minutes, without its letter, or with more after the letter.
        "Varkel place 1\r\ntown=Sydney\r\nlatitude=33 S\r\nlongitude=151 12 E\r\ntime zone=10\r\ndaylight=1\r\n",
        "Varkel place 1\r\ntown=Sydney\r\nlatitude=33 52\r\nlongitude=151 12 E\r\ntime zone=10\r\ndaylight=1\r\n",
        "Varkel place 1\r\ntown=Sydney\r\nlatitude=33 52 S\r\nlongitude=151 12 E W\r\ntime zone=10\r\ndaylight=1\r\n",
        "Varkel place 1\r\ntown=\r\nlatitude=33 52 S\r\nlongitude=151 12 E\r\ntime zone=10\r\ndaylight=1\r\n",
        "Varkel place 1\r\ntown=Sydney\r\nlatitude=33 52 S\r\nlongitude=151 12 E\r\ntime zone=99\r\ndaylight=1\r\n",
    };
    for (const char* text : bad) {
        CompanionLocationRecord read = kBuiltInCompanionLocation;
        char zone[kCompanionZoneNameSize] = "kept";
        EXPECT_FALSE(ParseCompanionMemory(text, std::strlen(text), &read, zone)) << text;
        EXPECT_STREQ(read.townName, "Sampletown");
        EXPECT_STREQ(zone, "kept");
    }
    // A line a newer version adds is skipped.
    const char* newer =
        "Varkel place 1\r\ntown=Oslo\r\nlatitude=59 55 N\r\nlongitude=10 45 E\r\ntime zone=1\r\ndaylight=1\r\n"
        "colour=blue\r\nzone=Europe/Oslo\r\n";
    CompanionLocationRecord read = kBuiltInCompanionLocation;
    char zone[kCompanionZoneNameSize] = "";
    EXPECT_TRUE(ParseCompanionMemory(newer, std::strlen(newer), &read, zone));
    EXPECT_STREQ(read.townName, "Oslo");
    EXPECT_STREQ(zone, "Europe/Oslo");
}

TEST(CompanionInputs, WholeDegreesRefuseDecimalsAndTheNameIsNeeded)
{
    struct Case {
        const char* text;
        int isNumber;
        long value;
    } cases[] = {
        {"48", 1, 48}, {" 7 ", 1, 7}, {"-3", 1, -3}, {"+5", 1, 5}, {"48.85", 0, 0}, {"48,85", 0, 0},
        {"", 0, 0},    {"12abc", 0, 0}, {"0x10", 0, 0}, {"1e1", 0, 0},
    };
    for (const Case& c : cases) {
        TypedInteger typed = ReadWholeNumberText(c.text);
        EXPECT_EQ(typed.isNumber, c.isNumber) << c.text;
        if (c.isNumber) EXPECT_EQ(typed.value, c.value) << c.text;
    }
    // 48.85 degrees are 48 degrees and 0.85 x 60 = 51 minutes.
    char warning[128];
    ASSERT_TRUE(FormatDecimalDegreesWarning("48.85", warning, sizeof warning));
    EXPECT_STREQ(warning, "48.85 is not a whole number: type 48 degrees and 51 minutes.");
    ASSERT_TRUE(FormatDecimalDegreesWarning("2.3522", warning, sizeof warning));
    EXPECT_STREQ(warning, "2.3522 is not a whole number: type 2 degrees and 21 minutes.");
    EXPECT_FALSE(FormatDecimalDegreesWarning("north", warning, sizeof warning));

    CompanionTypedInputs typed;
    std::memset(&typed, 0, sizeof typed);
    typed.north = typed.east = 1;
    typed.latitudeDegrees = ReadWholeNumberText("48");
    typed.latitudeMinutes = ReadWholeNumberText("51");
    typed.longitudeDegrees = ReadWholeNumberText("2");
    typed.longitudeMinutes = ReadWholeNumberText("21");
    typed.timeZone = 1.0;
    typed.timeZoneIsNumber = 1;
    CompanionLocationRecord location;
    std::snprintf(typed.townName, sizeof typed.townName, "   ");
    EXPECT_EQ(CheckCompanionInputs(typed, &location), kTownNameProblem);
    std::snprintf(typed.townName, sizeof typed.townName, "Paris");
    EXPECT_EQ(CheckCompanionInputs(typed, &location), 0);
    typed.latitudeDegrees = ReadWholeNumberText("48.85");
    EXPECT_EQ(CheckCompanionInputs(typed, &location), kLatitudeProblem);
}

// The high-latitude rule chosen comes back; a file without the line (every file written
// before the choice existed, and a default user's) or with an unknown rule reads as the
// default, one seventh, and the default writes no line.
TEST(CompanionMemory, TheHighLatitudeRuleComesBack)
{
    CompanionLocationRecord paris = {"Paris", 1, 0, 1, 0, 1, 48, 51, 2, 21, 1.0, 0};
    char text[kCompanionMemorySize];
    char zone[kCompanionZoneNameSize] = "";
    for (const char* name : {"none", "middle", "angle", "seventh"}) {
        paris.highLatitudeChoice = FindCompanionHighLatitudeChoice(name);
        std::size_t length = FormatCompanionMemory(paris, "Europe/Paris", text, sizeof text);
        CompanionLocationRecord read = kBuiltInCompanionLocation;
        read.highLatitudeChoice = 2;
        ASSERT_TRUE(ParseCompanionMemory(text, length, &read, zone)) << name;
        EXPECT_STREQ(kCompanionHighLatitudeChoiceNames[read.highLatitudeChoice], name);
        EXPECT_EQ(std::string(text).find("high latitude=") != std::string::npos,
                  std::strcmp(name, "seventh") != 0) << text;
    }
    const std::string older = "Varkel place 1\r\ntown=Paris\r\nlatitude=48 51 N\r\nlongitude=2 21 E\r\n"
                              "time zone=1.0\r\ndaylight=1\r\nzone=Europe/Paris\r\n";
    for (const std::string& file : {older, older + "high latitude=nearest-day\r\n"}) {
        CompanionLocationRecord read = kBuiltInCompanionLocation;
        read.highLatitudeChoice = 1;
        ASSERT_TRUE(ParseCompanionMemory(file.c_str(), file.size(), &read, zone)) << file;
        EXPECT_EQ(read.highLatitudeChoice, 0) << file;
    }
}
