// links: varkel_core engine_calendar
// The companion report "ptimes.dat": heading, banner, day lines and time cells.
#include "varkel/companion_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

CompanionLocationRecord Place(int latD, int latM, bool north, int lonD, int lonM, bool east, double zone)
{
    CompanionLocationRecord place = kBuiltInCompanionLocation;
    place.latitudeDegrees = (uint8_t)latD;
    place.latitudeMinutes = (uint8_t)latM;
    place.north = north;
    place.south = !north;
    place.longitudeDegrees = (uint8_t)lonD;
    place.longitudeMinutes = (uint8_t)lonM;
    place.east = east;
    place.west = !east;
    place.timeZone = zone;
    return place;
}

std::string Report(const CompanionLocationRecord& place, int year, int month, int day)
{
    static CompanionReportText report;
    WriteCompanionReport(place, CompanionDate{year, month, day}, &report);
    EXPECT_EQ(report.overflow, 0);
    return std::string(report.bytes, (size_t)report.length);
}

// The lines of a report, CR LF removed; fails the test on a bare LF.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text does not end in CR LF";
            break;
        }
        std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

const int kHeadingAndBanner = 17;   // six heading lines and eleven banner lines

}  // namespace

TEST(CompanionReport, HeadingAndBannerBytes)
{
    std::string text = Report(kBuiltInCompanionLocation, 2026, 3, 5);
    const char* expected =
        "For: Sampletown at March  5, 2026\r\n"
        "Gregorian/Hijri date: Thursday 15 RamaDHaan 1447 A.H.\r\n"
        "Latitude =  45 49' N\r\n"
        "Longitude =  15 59' E\r\n"
        "Time Zone = GMT + 1h\r\n"
        "Qiblah = 133 25' E (From N)\r\n"
        "\r\n"
        "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n"
        "\r\n"
        "---------March------------March------------March---------\r\n"
        "\r\n"
        "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n"
        "\r\n"
        "-----------------------------------------------------------------------\r\n"
        "--------------Fajr-----SHorwwQ---DHuhr-----`ASr-----MaGHrib--`ISHaa'\r\n"
        "Date Day------Dawn-----Sunrise---Noon----Afternoon--Sunset---Evening\r\n"
        "-----------------------------------------------------------------------\r\n"
        " 1   Sun      4:56      6:35     12:08      3:10      5:42      7:22\r\n";
    EXPECT_EQ(text.substr(0, std::string(expected).size()), expected);
    std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), (size_t)kHeadingAndBanner + 31);
    // Column names, column heads and day lines are 68 wide; the rules around them 71.
    for (size_t i = kHeadingAndBanner - 4; i < lines.size(); ++i) {
        bool rule = i == kHeadingAndBanner - 4 || i == kHeadingAndBanner - 1;
        EXPECT_EQ(lines[i].size(), rule ? 71u : 68u) << lines[i];
    }
    EXPECT_EQ(lines.back(), "31   Tue      3:55      5:38     12:00      3:34      6:23      8:06");
}

TEST(CompanionReport, DayLinesFollowTheMonth)
{
    struct Case { int year, month, days; const char* firstWeekday; const char* secondWeekday; } cases[] = {
        {2024, 2, 29, "Thu", "Fri"}, {2023, 2, 28, "Wed", "Thu"}, {2100, 2, 28, "Mon", "Tue"},
        {2025, 3, 31, "Sat", "Sun"}, {2025, 11, 30, "Sat", "Sun"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines(Report(kBuiltInCompanionLocation, c.year, c.month, 1));
        ASSERT_EQ(lines.size(), (size_t)(kHeadingAndBanner + c.days)) << c.year << "-" << c.month;
        const std::string& first = lines[kHeadingAndBanner];
        EXPECT_EQ(first.substr(0, 8), std::string(" 1   ") + c.firstWeekday) << c.year << "-" << c.month;
        EXPECT_EQ(lines[kHeadingAndBanner + 1].substr(0, 8), std::string(" 2   ") + c.secondWeekday);
        char last[8];
        std::snprintf(last, sizeof last, "%2d   ", c.days);
        EXPECT_EQ(lines.back().substr(0, 5), last) << c.year << "-" << c.month;
    }
}

TEST(CompanionReport, HeadingNamesTheReportDateNotTheFirst)
{
    std::vector<std::string> lines = Lines(Report(kBuiltInCompanionLocation, 2024, 3, 12));
    EXPECT_EQ(lines[0], "For: Sampletown at March 12, 2024");
    EXPECT_EQ(lines[1], "Gregorian/Hijri date: Tuesday 1 RamaDHaan 1445 A.H.");
}

TEST(CompanionReport, HemispheresTimeZoneAndQiblahLines)
{
    struct Case { CompanionLocationRecord place; const char* latitude; const char* longitude; const char* zone; const char* qiblah; } cases[] = {
        {Place(10, 0, false, 100, 0, true, 7.0), "Latitude =  10 00' S", "Longitude = 100 00' E",
         "Time Zone = GMT + 7h", "Qiblah =  61 25' W (From N)"},
        {Place(40, 42, true, 74, 0, false, -5.5), "Latitude =  40 42' N", "Longitude =  74 00' W",
         "Time Zone = GMT - 5h 30m", "Qiblah =  58 29' E (From N)"},
        {Place(51, 30, true, 0, 6, false, 0.0), "Latitude =  51 30' N", "Longitude =   0 06' W",
         "Time Zone = GMT + 0h", "Qiblah = 119 01' E (From N)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines(Report(c.place, 2024, 6, 1));
        EXPECT_EQ(lines[2], c.latitude);
        EXPECT_EQ(lines[3], c.longitude);
        EXPECT_EQ(lines[4], c.zone);
        EXPECT_EQ(lines[5], c.qiblah);
    }
}

TEST(CompanionReport, TimeZoneAndQiblahLineFormats)
{
    struct Case { double value; const char* zone; const char* qiblah; } cases[] = {
        {-5.5, "Time Zone = GMT - 5h 30m\n", "Qiblah =   5 30' W (From N)\n"},
        {0.0, "Time Zone = GMT + 0h\n", "Qiblah =   0 00' E (From N)\n"},
        {-10.25, "Time Zone = GMT -10h 15m\n", "Qiblah =  10 15' W (From N)\n"},
        {12.75, "Time Zone = GMT +12h 45m\n", "Qiblah =  12 45' E (From N)\n"},
        {1.9999, "Time Zone = GMT + 2h\n", "Qiblah =   2 00' E (From N)\n"},
        {-179.995, "Time Zone = GMT -180h\n", "Qiblah = 180 00' W (From N)\n"},
    };
    for (const Case& c : cases) {
        char line[kHeadingLineCapacity];
        FormatTimeZoneLine(c.value, line, sizeof line);
        EXPECT_STREQ(line, c.zone) << c.value;
        FormatQiblahLine(c.value, line, sizeof line);
        EXPECT_STREQ(line, c.qiblah) << c.value;
    }
}

TEST(CompanionReport, TimeCells)
{
    struct Case { double t; const char* cell; } cases[] = {
        {13.5, "      1:30"}, {12.25, "     12:15"}, {0.25, "      0:15"}, {23.999, "     12:00"},
        {11.9999, "     12:00"}, {12.9999, "      1:00"}, {0.0, "      0:00"}, {24.0, "     12:00"},
        {10000000.0, "       *  "}, {10000001.0, "       *  "}, {360.5, "       *  "},
        {-0.001, "          "}, {NAN, "          "},
    };
    for (const Case& c : cases) {
        char cell[11];
        FormatCompanionTimeCell(c.t, cell);
        EXPECT_STREQ(cell, c.cell) << c.t;
    }
}

// 66 N 20 E in June 2013: around the solstice the sun does not set, so dawn, sunrise,
// sunset and night are starred while noon and afternoon stay, and the legend says why.
TEST(CompanionReport, MidsummerAtSixtySixNorthHasStars)
{
    std::vector<std::string> lines = Lines(Report(Place(66, 0, true, 20, 0, true, 1.0), 2013, 6, 21));
    ASSERT_EQ(lines.size(), (size_t)kHeadingAndBanner + 30 + 3);   // and the legend of the star
    EXPECT_EQ(lines[kHeadingAndBanner + 31].rfind("*  No such time that day: the sun does not rise or set", 0), 0u);
    EXPECT_EQ(lines[kHeadingAndBanner + 20], "21   Fri       *         *       12:42      5:40       *         *  ");
    // While the sun still sets (to 12 June), dawn and night come by one seventh of the
    // night; from then on it stays up, and only noon and the afternoon exist.
    EXPECT_EQ(lines[kHeadingAndBanner].find('*'), std::string::npos) << lines[kHeadingAndBanner];
    int starredDays = 0;
    for (int i = 0; i < 30; ++i) {
        const std::string& line = lines[kHeadingAndBanner + i];
        if (line.substr(8, 10) == "       *  ") {
            ++starredDays;
            EXPECT_TRUE(line.substr(18, 10) == "       *  " || line.substr(48, 10) == "       *  ")
                << line;   // no sunrise or no sunset: no night to take a seventh of
            EXPECT_EQ(line.substr(58, 10), "       *  ") << line;   // night goes with dawn
            EXPECT_NE(line.substr(28, 10), "       *  ") << line;   // noon always exists
        }
    }
    EXPECT_EQ(starredDays, 18);
}

TEST(CompanionReport, DaylightCheckSwitchesTheHour)
{
    CompanionLocationRecord withHour = kBuiltInCompanionLocation;
    CompanionLocationRecord withoutHour = kBuiltInCompanionLocation;
    withoutHour.daylight = 0;
    std::vector<std::string> on = Lines(Report(withHour, 2024, 6, 1));
    std::vector<std::string> off = Lines(Report(withoutHour, 2024, 6, 1));
    // Noon of 1 June: about 12:05 with the hour, 11:05 without.
    EXPECT_EQ(on[kHeadingAndBanner].substr(28, 10), "     12:" + off[kHeadingAndBanner].substr(36, 2));
    EXPECT_EQ(off[kHeadingAndBanner].substr(28, 7), "     11");
}

TEST(CompanionReport, TownNameAndMessages)
{
    CompanionLocationRecord place = kBuiltInCompanionLocation;
    std::snprintf(place.townName, sizeof place.townName, "%s", std::string(99, 'z').c_str());
    std::vector<std::string> lines = Lines(Report(place, 2024, 1, 31));
    EXPECT_EQ(lines[0], "For: " + std::string(99, 'z') + " at January 31, 2024");

    char text[256];
    FormatReportNotSavedMessage("C:\\work\\ptimes.dat", text, sizeof text);
    EXPECT_STREQ(text, "The praying times could not be saved in the file:\nC:\\work\\ptimes.dat");
}

// The confirmation names the file and the Qiblah of the report it confirms, in degrees
// (the degree sign in UTF-8) and minutes, east or west of north.
TEST(CompanionReport, SavedMessageGivesTheQiblahOfTheReport)
{
    struct Case { CompanionLocationRecord place; const char* line; const char* message; } cases[] = {
        {Place(40, 42, true, 74, 0, false, -5.5), "Qiblah =  58 29' E (From N)",
         "Written to C:\\work\\ptimes.dat. Qiblah: 58\xC2\xB0 29' E of north."},
        {Place(51, 30, true, 0, 6, false, 0.0), "Qiblah = 119 01' E (From N)",
         "Written to C:\\work\\ptimes.dat. Qiblah: 119\xC2\xB0 01' E of north."},
    };
    for (const Case& c : cases) {
        static CompanionReportText report;
        WriteCompanionReport(c.place, CompanionDate{2024, 6, 1}, &report);
        std::vector<std::string> lines = Lines(std::string(report.bytes, (size_t)report.length));
        EXPECT_EQ(lines[5], c.line);
        char text[256];
        FormatReportSavedMessage("C:\\work\\ptimes.dat", report.qiblahDegrees, text, sizeof text);
        EXPECT_STREQ(text, c.message);
    }
    struct Bearing { double degrees; const char* text; } bearings[] = {
        {132.44, "132\xC2\xB0 26' E of north"}, {-10.25, "10\xC2\xB0 15' W of north"},
        {0.0, "0\xC2\xB0 00' E of north"}, {-179.999, "180\xC2\xB0 00' W of north"},
    };
    for (const Bearing& b : bearings) {
        char text[64];
        FormatQiblahBearing(b.degrees, text, sizeof text);
        EXPECT_STREQ(text, b.text) << b.degrees;
    }
}
