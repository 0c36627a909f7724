// links: varkel_core engine_calendar common
// The companion input dialog's rules: checks before anything is stored, the time-zone
// edit's text, the zone from the system's bias, the report date, the Hijri date box.
#include "varkel/companion_inputs.h"

#include "common/messages.h"
#include "common/system_zone.h"
#include "tests/unit/tool_run.h"
#include "varkel/companion_report.h"
#include "varkel/companion_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

TypedInteger Number(long value)
{
    return TypedInteger{value, 1};
}

const TypedInteger kNotANumber = {0, 0};

CompanionTypedInputs Typed(TypedInteger latD, TypedInteger latM, TypedInteger lonD, TypedInteger lonM,
                           const char* zone)
{
    CompanionTypedInputs typed = {};
    typed.north = 1;
    typed.east = 1;
    typed.daylight = 1;
    typed.latitudeDegrees = latD;
    typed.latitudeMinutes = latM;
    typed.longitudeDegrees = lonD;
    typed.longitudeMinutes = lonM;
    typed.timeZoneIsNumber = ParseTimeZoneText(zone, &typed.timeZone) ? 1 : 0;
    std::snprintf(typed.townName, sizeof typed.townName, "Here");
    return typed;
}

}  // namespace

TEST(CheckCompanionInputs, RangesAreCheckedBeforeTheStore)
{
    struct Case { TypedInteger latD, latM, lonD, lonM; const char* zone; int problems; } cases[] = {
        {Number(45), Number(49), Number(15), Number(59), "1.00", 0},
        {Number(300), Number(0), Number(15), Number(0), "1", kLatitudeProblem},   // not 44
        {Number(-1), Number(0), Number(15), Number(0), "1", kLatitudeProblem},    // not 255
        {Number(45), Number(60), Number(15), Number(0), "1", kLatitudeProblem},
        {Number(90), Number(0), Number(180), Number(0), "1", 0},
        {Number(90), Number(1), Number(15), Number(0), "1", kLatitudeProblem},
        {Number(0), Number(0), Number(120), Number(0), "1", 0},
        {Number(0), Number(0), Number(181), Number(0), "1", kLongitudeProblem},
        {Number(0), Number(0), Number(180), Number(30), "1", kLongitudeProblem},
        {Number(0), Number(0), Number(15), Number(-5), "1", kLongitudeProblem},
        {kNotANumber, Number(0), Number(15), Number(0), "1", kLatitudeProblem},
        {Number(0), Number(0), Number(15), kNotANumber, "1", kLongitudeProblem},
        {Number(300), Number(0), Number(400), Number(0), "99", kLatitudeProblem | kLongitudeProblem | kTimeZoneProblem},
        {Number(45), Number(0), Number(15), Number(0), "-12", 0},
        {Number(45), Number(0), Number(15), Number(0), "14", 0},
        {Number(45), Number(0), Number(15), Number(0), "14.25", kTimeZoneProblem},
        {Number(45), Number(0), Number(15), Number(0), "-12.5", kTimeZoneProblem},
        {Number(45), Number(0), Number(15), Number(0), "abc", kTimeZoneProblem},
        {Number(45), Number(0), Number(15), Number(0), "", kTimeZoneProblem},
        {Number(45), Number(0), Number(15), Number(0), "5x", kTimeZoneProblem},
        {Number(45), Number(0), Number(15), Number(0), "nan", kTimeZoneProblem},
    };
    for (const Case& c : cases) {
        CompanionLocationRecord location = kBuiltInCompanionLocation;
        int problems = CheckCompanionInputs(Typed(c.latD, c.latM, c.lonD, c.lonM, c.zone), &location);
        EXPECT_EQ(problems, c.problems) << c.latD.value << " " << c.latM.value << " " << c.lonD.value
                                        << " " << c.lonM.value << " '" << c.zone << "'";
        if (problems != 0) {
            EXPECT_EQ(std::memcmp(&location, &kBuiltInCompanionLocation, sizeof location), 0)
                << "a refused input changed the place";
        } else {
            EXPECT_EQ(location.latitudeDegrees, c.latD.value);
            EXPECT_EQ(location.longitudeDegrees, c.lonD.value);
        }
    }
}

TEST(CheckCompanionInputs, AcceptedInputsAreStored)
{
    CompanionTypedInputs typed = Typed(Number(33), Number(55), Number(18), Number(25), " -5.5 ");
    typed.north = 0;
    typed.east = 0;
    typed.daylight = 0;
    std::snprintf(typed.townName, sizeof typed.townName, "Cape Town");
    CompanionLocationRecord location = {};
    ASSERT_EQ(CheckCompanionInputs(typed, &location), 0);
    EXPECT_STREQ(location.townName, "Cape Town");
    EXPECT_EQ(location.north, 0);
    EXPECT_EQ(location.south, 1);
    EXPECT_EQ(location.east, 0);
    EXPECT_EQ(location.west, 1);
    EXPECT_EQ(location.daylight, 0);
    EXPECT_EQ(location.latitudeMinutes, 55);
    EXPECT_EQ(location.longitudeMinutes, 25);
    EXPECT_EQ(location.timeZone, -5.5);
}

TEST(ParseTimeZoneText, ReadsTheFirstNineCharacters)
{
    struct Case { const char* text; bool ok; double hours; } cases[] = {
        {"1.00", true, 1.0},       {"-5.5", true, -5.5},     {"-10.", true, -10.0},
        {"12.750000", true, 12.75}, {"12.7500009", true, 12.75}, {"  3 ", true, 3.0},
        {"1,5", false, 0},         {"", false, 0},           {"+", false, 0},
        // Decimal only, as the main program's boxes: no hexadecimal, infinity or NaN.
        {"0x10", false, 0},        {"0x1p3", false, 0},      {"inf", false, 0},
        {"nan", false, 0},         {"1e0", true, 1.0},
    };
    for (const Case& c : cases) {
        double hours = -99.0;
        EXPECT_EQ(ParseTimeZoneText(c.text, &hours), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(hours, c.hours) << c.text;
        }
    }
}

TEST(FormatTimeZoneEdit, FourCharactersUnlessThatChangesTheValue)
{
    struct Case { double hours; const char* text; } cases[] = {
        {1.0, "1.00"},    {-5.0, "-5.0"},    {10.0, "10.0"},     {-10.0, "-10."},
        {5.0, "5.00"},    {0.0, "0.00"},     {-5.5, "-5.5"},     {5.75, "5.75"},
        {12.75, "12.75"}, {-10.5, "-10.5"},  {-12.75, "-12.75"}, {5.333333, "5.333333"},
    };
    for (const Case& c : cases) {
        char text[32];
        FormatTimeZoneEdit(c.hours, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.hours;
        double back = 0.0;
        EXPECT_TRUE(ParseTimeZoneText(text, &back));
        EXPECT_EQ(back, c.hours) << text;
    }
}

// "Get": the system's bias with its minutes kept, as the edit shows it.
TEST(TimeZoneFromBias, MinutesKeptInTheEdit)
{
    struct Case { long bias; const char* text; } cases[] = {
        {-330, "5.50"}, {-60, "1.00"}, {60, "-1.0"}, {300, "-5.0"}, {-570, "9.50"}, {345, "-5.75"},
        {210, "-3.5"}, {-345, "5.75"}, {720, "-12."}, {-840, "14.0"}, {0, "0.00"},   // never "-0.0"
    };
    for (const Case& c : cases) {
        char text[32];
        FormatTimeZoneEdit(TimeZoneFromBias(c.bias), text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.bias;
    }
}

// The typed forms the main program takes, besides the decimals the edit always took.
TEST(ParseTimeZoneText, HoursAndMinutes)
{
    struct Case { const char* text; bool good; double hours; } cases[] = {
        {"5:30", true, 5.5}, {"+05:30", true, 5.5}, {"-3:30", true, -3.5}, {"5:45", true, 5.75},
        {" 5.5 ", true, 5.5}, {"-3", true, -3.0}, {"5:75", false, 0.0}, {"abc", false, 0.0},
        {"", false, 0.0},
    };
    for (const Case& c : cases) {
        double hours = 99.0;
        EXPECT_EQ(ParseTimeZoneText(c.text, &hours), c.good) << c.text;
        EXPECT_EQ(hours, c.good ? c.hours : 99.0) << c.text;
    }
}

TEST(ChooseReportDate, TodaysDayCutToTheChosenMonth)
{
    struct Case { int year, month, today, day; } cases[] = {
        {2024, 2, 31, 29}, {2023, 2, 30, 28}, {2026, 4, 31, 30}, {2026, 12, 31, 31}, {2027, 6, 15, 15},
    };
    for (const Case& c : cases) {
        CompanionDate date = ChooseReportDate(c.year, c.month, CompanionDate{2026, 1, c.today});
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day) << c.year << "-" << c.month;
    }
}

TEST(FormatHijriDateBox, TextBeforeAndAfterTheHijra)
{
    char text[128];
    FormatHijriDateBox(GregorianToHijriByMoonPhases(2024, 3, 12), text, sizeof text);
    EXPECT_STREQ(text, "HIJRI / GREGORIAN DATE:\nTuesday 1, RamaDHaan, 1445 A.H.");
    FormatHijriDateBox(HijriDateRecord{28, 12, -1, 2}, text, sizeof text);
    EXPECT_STREQ(text, "HIJRI / GREGORIAN DATE:\nTuesday 28, Thw al-Hijjah, 1 B.H.");
    FormatHijriDateBox(GregorianToHijriByMoonPhases(2024, 3, 11), text, sizeof text);
    EXPECT_STREQ(text, "HIJRI / GREGORIAN DATE:\nMonday 30, SHa`baan, 1445 A.H.");
}

// In a translation the box takes CLDR's names of the language (Turkish "Salı",
// "Ramazan"; Arabic "الثلاثاء", "رمضان") and its digits; the Qiblah's angle reads from the
// left in a right-to-left language.
TEST(FormatHijriDateBox, InTheUsersLanguage)
{
    static std::string turkish = ReadWholeFile(std::string(DOVENAR_BINARY_DIR) + "/lang/tr.mo");
    static std::string arabic = ReadWholeFile(std::string(DOVENAR_BINARY_DIR) + "/lang/ar.mo");
    char text[256];
    ASSERT_TRUE(UseLanguage("tr", turkish.data(), turkish.size()));
    FormatHijriDateBox(GregorianToHijriByMoonPhases(2024, 3, 12), text, sizeof text);
    EXPECT_STREQ(text, "H\xC4\xB0" "CR\xC4\xB0 / M\xC4\xB0LAD\xC4\xB0 TAR\xC4\xB0H:\nSal\xC4\xB1 1, Ramazan, 1445 H.");
    ASSERT_TRUE(UseLanguage("ar", arabic.data(), arabic.size()));
    FormatHijriDateBox(GregorianToHijriByMoonPhases(2024, 3, 12), text, sizeof text);
    EXPECT_STREQ(text, "\xD8\xA7\xD9\x84\xD8\xAA\xD8\xA7\xD8\xB1\xD9\x8A\xD8\xAE \xD8\xA7\xD9\x84\xD9\x87\xD8\xAC\xD8\xB1\xD9\x8A / "
                       "\xD8\xA7\xD9\x84\xD9\x85\xD9\x8A\xD9\x84\xD8\xA7\xD8\xAF\xD9\x8A:\n"
                       "\xD8\xA7\xD9\x84\xD8\xAB\xD9\x84\xD8\xA7\xD8\xAB\xD8\xA7\xD8\xA1 \xD9\xA1\xD8\x8C "   // الثلاثاء ١،
                       "\xD8\xB1\xD9\x85\xD8\xB6\xD8\xA7\xD9\x86\xD8\x8C \xD9\xA1\xD9\xA4\xD9\xA4\xD9\xA5 "   // رمضان، ١٤٤٥
                       "\xD9\x87\xD9\x80");                                                         // هـ
    FormatQiblahBearing(132.44, text, sizeof text);
    EXPECT_STREQ(text, "\xE2\x80\xAA\xD9\xA1\xD9\xA3\xD9\xA2\xC2\xB0 \xD9\xA2\xD9\xA6'\xE2\x80\xAC "
                       "\xD8\xB4\xD8\xB1\xD9\x82 \xD8\xA7\xD9\x84\xD8\xB4\xD9\x85\xD8\xA7\xD9\x84");   // ‪١٣٢° ٢٦'‬ شرق الشمال
    UseEnglish();
    FormatHijriDateBox(GregorianToHijriByMoonPhases(2024, 3, 12), text, sizeof text);
    EXPECT_STREQ(text, "HIJRI / GREGORIAN DATE:\nTuesday 1, RamaDHaan, 1445 A.H.");   // English as it always was
    FormatQiblahBearing(132.44, text, sizeof text);
    EXPECT_STREQ(text, "132\xC2\xB0 26' E of north");
}

TEST(CompanionSettingsForLocation, SignsAndRules)
{
    CompanionLocationRecord place = kBuiltInCompanionLocation;
    CompanionEngineSettings settings = CompanionSettingsForLocation(place);
    const double degree = 0.017453292519943295;
    EXPECT_NEAR(settings.latitude, (45 + 49 / 60.0) * degree, 1e-12);
    EXPECT_NEAR(settings.westLongitude, -(15 + 59 / 60.0) * degree, 1e-12);
    EXPECT_EQ(settings.timeZone, 1.0);
    EXPECT_EQ(settings.daylightSavingSwitch, 1);
    EXPECT_EQ(settings.asrShadowFactor, 1.0);
    EXPECT_EQ(settings.twilightAngle, 18.0);
    EXPECT_EQ(settings.fixedInterval, 1.5);
    EXPECT_EQ(settings.fixedIntervalSwitch, 0);

    place.north = 0;
    place.south = 1;
    place.east = 0;
    place.west = 1;
    place.daylight = 0;
    settings = CompanionSettingsForLocation(place);
    EXPECT_LT(settings.latitude, 0.0);
    EXPECT_GT(settings.westLongitude, 0.0);
    EXPECT_EQ(settings.daylightSavingSwitch, 0);
}
