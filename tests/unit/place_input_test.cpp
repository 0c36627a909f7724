// links: dovenar_shell
#include "dovenar/shell/place_input.h"

#include <gtest/gtest.h>

#include <math.h>
#include <string>

TEST(ParseDecimalText, AcceptsTheUsualFormsOnly)
{
    struct Case { const char* text; bool good; double value; } cases[] = {
        {"45.49", true, 45.49}, {" -33.87", true, -33.87}, {"+5", true, 5.0},
        {"5.", true, 5.0}, {".5", true, 0.5}, {"1e1", true, 10.0}, {"\t7 ", true, 7.0},
        {"", false, 0}, {"  ", false, 0}, {"-", false, 0}, {".", false, 0},
        {"12abc", false, 0}, {"1,5", false, 0}, {"1 2", false, 0}, {"nan", false, 0},
        {"inf", false, 0}, {"0x10", false, 0}, {"1e", false, 0}, {"1e999", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        double value = -999.0;
        EXPECT_EQ(ParseDecimalText(c.text, &value), c.good) << '"' << c.text << '"';
        if (c.good) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ParseWholeNumberText, AcceptsSignedIntegersOnly)
{
    struct Case { const char* text; bool good; long value; } cases[] = {
        {"1", true, 1}, {" -3", true, -3}, {"+5", true, 5}, {"05 ", true, 5},
        {"1.5", false, 0}, {"", false, 0}, {"+", false, 0}, {"2h", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        long value = -999;
        EXPECT_EQ(ParseWholeNumberText(c.text, &value), c.good) << '"' << c.text << '"';
        if (c.good) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(CheckPlaceInput, NamesTheFirstBadFieldAndChangesNothing)
{
    struct Case { const char* lat; const char* lon; const char* zone; PlaceField bad; } cases[] = {
        {"-33.87", "151.21", "10", kPlaceFieldNone},
        {"90", "-180", "-12", kPlaceFieldNone},
        {"-90", "180", "14", kPlaceFieldNone},
        {"90.0001", "0", "0", kPlaceFieldLatitude},
        {"abc", "0", "0", kPlaceFieldLatitude},
        {"", "0", "0", kPlaceFieldLatitude},
        {"0", "180.5", "0", kPlaceFieldLongitude},
        {"0", "east", "0", kPlaceFieldLongitude},
        {"0", "0", "15", kPlaceFieldTimeZone},
        {"0", "0", "-13", kPlaceFieldTimeZone},
        {"0", "0", "1.5", kPlaceFieldNone},
        {"0", "0", "5:75", kPlaceFieldTimeZone},
        {"0", "0", "+15:00", kPlaceFieldTimeZone},
        {"0", "0", "abc", kPlaceFieldTimeZone},
        {"0", "0", "", kPlaceFieldTimeZone},
        {"95", "200", "30", kPlaceFieldLatitude},
    };
    for (const Case& c : cases) {
        PlaceInput input = {1.0, 2.0, 3, 180};
        EXPECT_EQ(CheckPlaceInput(c.lat, c.lon, c.zone, &input), c.bad) << c.lat << " " << c.lon << " " << c.zone;
        if (c.bad != kPlaceFieldNone) {
            EXPECT_EQ(input.latitude, 1.0);
            EXPECT_EQ(input.timeZone, 3);
            EXPECT_EQ(input.offsetMinutes, 180);
        }
    }
    PlaceInput input = {0, 0, 7, 420};
    ASSERT_EQ(CheckPlaceInput(" -33.87", "+151.21", " 10", &input), kPlaceFieldNone);
    EXPECT_EQ(input.latitude, -33.87);
    EXPECT_EQ(input.longitude, 151.21);
    EXPECT_EQ(input.timeZone, 10);
    EXPECT_EQ(input.offsetMinutes, 600);
    // Saving a town does not read the time zone.
    ASSERT_EQ(CheckPlaceInput("1", "2", nullptr, &input), kPlaceFieldNone);
    EXPECT_EQ(input.timeZone, 10);
}

// An offset with minutes: the settings file's whole hours are cut toward zero.
TEST(CheckPlaceInput, OffsetsWithMinutes)
{
    struct Case { const char* text; int hours; int minutes; } cases[] = {
        {"5.5", 5, 330}, {"5:30", 5, 330}, {"+05:30", 5, 330}, {"-3:30", -3, -210},
        {"5:45", 5, 345}, {"-0:30", 0, -30}, {"14", 14, 840}, {"-12", -12, -720},
    };
    for (const Case& c : cases) {
        PlaceInput input = {0, 0, 99, 99};
        ASSERT_EQ(CheckPlaceInput("1", "2", c.text, &input), kPlaceFieldNone) << c.text;
        EXPECT_EQ(input.timeZone, c.hours) << c.text;
        EXPECT_EQ(input.offsetMinutes, c.minutes) << c.text;
    }
}

// What the box shows reads back to the same offset; whole hours look as they always did.
TEST(FormatOffsetBoxText, WholeHoursAsBeforeMinutesWithAColon)
{
    struct Case { int minutes; const char* text; } cases[] = {
        {60, "1"}, {-180, "-3"}, {0, "0"}, {330, "5:30"}, {-210, "-3:30"}, {345, "5:45"},
        {-30, "-0:30"}, {840, "14"}, {765, "12:45"},
    };
    for (const Case& c : cases) {
        char text[16];
        FormatOffsetBoxText(c.minutes, text, sizeof text);
        EXPECT_STREQ(text, c.text);
        PlaceInput input = {0, 0, 0, 0};
        ASSERT_EQ(CheckPlaceInput("1", "2", text, &input), kPlaceFieldNone) << text;
        EXPECT_EQ(input.offsetMinutes, c.minutes) << text;
    }
}

TEST(PlaceFieldMessage, NamesFieldAndRange)
{
    EXPECT_NE(std::string(PlaceFieldMessage(kPlaceFieldLatitude)).find("-90 to 90"), std::string::npos);
    EXPECT_NE(std::string(PlaceFieldMessage(kPlaceFieldLongitude)).find("-180 to 180"), std::string::npos);
    EXPECT_NE(std::string(PlaceFieldMessage(kPlaceFieldTimeZone)).find("-12 to 14"), std::string::npos);
    EXPECT_EQ(PlaceFieldMessage(kPlaceFieldNone), nullptr);
}

TEST(CheckTownName, RefusesWhatWouldBreakTheFile)
{
    std::string longest(99, 'a'), tooLong(100, 'a');
    struct Case { const char* name; TownNameCheck check; } cases[] = {
        {"Riverton", kTownNameGood}, {"New York", kTownNameGood}, {longest.c_str(), kTownNameGood},
        {"", kTownNameEmpty}, {"  ", kTownNameEmpty}, {"A;B", kTownNameHasSemicolon},
        {"A\nB", kTownNameHasControl}, {"A\rB", kTownNameHasControl},
        {tooLong.c_str(), kTownNameTooLong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckTownName(c.name), c.check) << c.name;
        EXPECT_EQ(TownNameMessage(c.check) == nullptr, c.check == kTownNameGood);
    }
    EXPECT_NE(std::string(TownNameMessage(kTownNameHasSemicolon)).find(';'), std::string::npos);
}

TEST(FormatCoordinate, ShowsWhatIsUsed)
{
    struct Case { double value; const char* text; } cases[] = {
        {45.49, "45.49"}, {5.5, "5.5"}, {-33.87, "-33.87"}, {139.69, "139.69"},
        {15.0, "15"}, {0.0, "0"}, {-0.0, "0"}, {-0.0000001, "0"}, {1.23456789, "1.234568"},
        {-180.0, "-180"}, {0.000001, "0.000001"},
    };
    for (const Case& c : cases) {
        char text[32];
        FormatCoordinate(c.value, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

// Every coordinate shown reads back to itself within half a millionth of a degree, and
// a second round changes nothing: a tab change never moves the place.
TEST(FormatCoordinate, RoundTripIsStable)
{
    for (double value = -180.0; value <= 180.0; value += 0.0137) {
        char text[32], again[32];
        FormatCoordinate(value, text, sizeof text);
        double back = 0.0;
        ASSERT_TRUE(ParseDecimalText(text, &back)) << text;
        EXPECT_LE(fabs(back - value), 0.5e-6) << text;
        FormatCoordinate(back, again, sizeof again);
        EXPECT_STREQ(text, again);
    }
}

TEST(FormatCoordinate, OddValuesFitTheBuffer)
{
    char text[16];
    FormatCoordinate(1e300, text, sizeof text);
    EXPECT_STREQ(text, "1e+300");
    FormatCoordinate(NAN, text, sizeof text);
    double value;
    EXPECT_FALSE(ParseDecimalText(text, &value));   // the check then names the field
}
