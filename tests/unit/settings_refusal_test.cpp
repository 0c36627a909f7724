// links: dovenar_shell dovenar_report common
// A varkel.cfg that the options page would refuse (a latitude that is not a number, an
// offset of 99 hours or INT_MAX), read by `today`, `next` and `report` and by the one
// reader the program's Today page uses: each refuses it, naming the file and the field;
// and a record and a block that disagree are read by the one rule everywhere.
#include "common/settings_block.h"
#include "dovenar/report/monthly_report.h"
#include "dovenar/shell/settings_file.h"
#include "dovenar/shell/today_view.h"
#include "dovenar/shell/zone_settings.h"

#include "tool_run.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

struct BadPlace {
    const char* what;
    double latitude, longitude;
    std::int32_t hours;
    bool hasMinutes;
    std::int32_t minutes;
    const char* named;   // what the message names
};

const BadPlace kBadPlaces[] = {
    {"latitude NaN", NAN, 15.59, 1, false, 0, "the latitude nan"},
    {"latitude 90.5", 90.5, 15.59, 1, false, 0, "the latitude 90.5"},
    {"longitude infinite", 45.49, INFINITY, 1, false, 0, "the longitude inf"},
    {"longitude -181", 45.49, -181.0, 1, false, 0, "the longitude -181"},
    {"zone 99", 45.49, 15.59, 99, false, 0, "the time zone 99"},
    {"zone -13", 45.49, 15.59, -13, false, 0, "the time zone -13"},
    {"zone INT_MAX", 45.49, 15.59, INT_MAX, false, 0, "the time zone 2147483647"},
    {"zone INT_MIN", 45.49, 15.59, INT_MIN, false, 0, "the time zone -2147483648"},
    {"zone INT_MIN with block minutes", 45.49, 15.59, INT_MIN, true, INT_MIN, "the time zone -2147483648"},
};

std::filesystem::path Directory(const char* name)
{
    std::filesystem::path directory = std::filesystem::path(DOVENAR_BINARY_DIR) / "test-output" / name;
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

void WriteSettings(const std::filesystem::path& directory, double latitude, double longitude, std::int32_t hours,
                   bool hasMinutes, std::int32_t minutes)
{
    Location location;
    SetDefaultLocation(&location);
    location.latitude = latitude;
    location.longitude = longitude;
    location.timeZone = hours;
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    block.hasOffsetMinutes = hasMinutes;
    block.offsetMinutes = minutes;
    ASSERT_TRUE(WriteSettingsWithBlock((directory / "varkel.cfg").c_str(), location, block));
}

}  // namespace

TEST(SettingsRefusal, TodayNextAndReportRefuseABadFile)
{
    std::filesystem::path directory = Directory("settings_refusal");
    for (const BadPlace& c : kBadPlaces) {
        WriteSettings(directory, c.latitude, c.longitude, c.hours, c.hasMinutes, c.minutes);
        for (const char* command : {"today --at 2024-03-20T15:00", "next --at 2024-03-20T15:00", "report"}) {
            ToolRun run = RunTool(kTool + " " + command, directory.string());
            EXPECT_EQ(run.status, 1) << c.what << ": " << command << ": " << run.out;
            EXPECT_EQ(run.out, "") << c.what << ": " << command;
            EXPECT_NE(run.err.find("varkel.cfg: "), std::string::npos) << c.what << ": " << run.err;
            EXPECT_NE(run.err.find(c.named), std::string::npos) << c.what << ": " << run.err;
        }
    }
    std::filesystem::remove_all(directory);
}

// The reader the Today page, the reminders and the timetables use: refused with the
// same words, the page then shows no times; a good place passes.
TEST(SettingsRefusal, TheProgramsReaderRefusesTheSameFiles)
{
    for (const BadPlace& c : kBadPlaces) {
        Location location;
        SetDefaultLocation(&location);
        location.latitude = c.latitude;
        location.longitude = c.longitude;
        location.timeZone = c.hours;
        SettingsBlock block;
        SetDefaultSettingsBlock(&block);
        block.hasOffsetMinutes = c.hasMinutes;
        block.offsetMinutes = c.minutes;
        PlaceOfSettings place;
        place.latitude = 7.0;
        char problem[160];
        EXPECT_FALSE(ReadPlaceOfSettings(location, block, &place, problem, sizeof problem)) << c.what;
        EXPECT_EQ(std::string(problem).find(c.named), 0u) << c.what << ": " << problem;
        EXPECT_EQ(place.latitude, 7.0) << c.what;
        TodayTexts texts;
        BuildRefusedTodayTexts(problem, &texts);
        EXPECT_STREQ(texts.gregorianDate, "");
        for (const auto& time : texts.times) EXPECT_STREQ(time, "--:--");
        EXPECT_EQ(texts.nextSlot, -1);
        EXPECT_NE(std::string(texts.next).find(c.named), std::string::npos) << texts.next;
    }
    // Minutes past +14:00 in a block made in memory (the file's reader already drops them).
    Location location;
    SetDefaultLocation(&location);
    location.timeZone = 14;
    SettingsBlock late;
    SetDefaultSettingsBlock(&late);
    late.hasOffsetMinutes = true;
    late.offsetMinutes = 14 * 60 + 30;
    PlaceOfSettings unused;
    char why[160];
    EXPECT_FALSE(ReadPlaceOfSettings(location, late, &unused, why, sizeof why));
    EXPECT_STREQ(why, "the time zone of 870 minutes is outside -12..14 hours");

    Location edge;
    SetDefaultLocation(&edge);
    edge.latitude = -90.0;
    edge.longitude = 180.0;
    edge.timeZone = -12;
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    PlaceOfSettings place;
    char problem[160];
    ASSERT_TRUE(ReadPlaceOfSettings(edge, block, &place, problem, sizeof problem)) << problem;
    EXPECT_EQ(place.clock.zone, -1);
    EXPECT_EQ(place.clock.offsetMinutes, -720);
}

// Record and block disagreeing: byte 276 says 1 hour, the block 330 minutes (whole hours
// 5). The block's minutes count only while their hours equal the record's, so `today`,
// `next` and `report` are all on +01:00, as the same place given with --tz 1; with the
// record at 5 the block's +05:30 holds for all three.
TEST(SettingsRefusal, RecordAndBlockDisagreeingReadByTheOneRule)
{
    std::filesystem::path directory = Directory("settings_disagree");
    const struct { std::int32_t hours; const char* tz; double reportHours; } cases[] = {
        {1, "1", 1.0},
        {5, "5.5", 5.5},
        {2, "2", 2.0},
    };
    for (const auto& c : cases) {
        WriteSettings(directory, 45.49, 15.59, c.hours, true, 330);
        std::string given = " --lat 45.49 --lon 15.59 --tz " + std::string(c.tz);
        for (const char* command : {"next --at 2024-03-20T15:00", "next --at 2024-03-20T03:00"}) {
            ToolRun saved = RunTool(kTool + " " + command, directory.string());
            ToolRun plain = RunTool(kTool + " " + command + given, directory.string());
            ASSERT_EQ(saved.status, 0) << saved.err;
            EXPECT_EQ(saved.out, plain.out) << c.hours << ": " << command;
        }
        ToolRun today = RunTool(kTool + " today --at 2024-03-20T15:00", directory.string());
        ToolRun plainToday = RunTool(kTool + " today --at 2024-03-20T15:00" + given, directory.string());
        EXPECT_EQ(today.out, "Sampletown\n" + plainToday.out) << c.hours;
        ToolRun report = RunTool(FixedClock("2024-03-15 12:00:00", "Europe/Zagreb") + kTool + " report",
                                 directory.string());
        ASSERT_EQ(report.status, 0) << report.err;
        static ReportText text;
        ASSERT_TRUE(FormatMonthlyReport(&text, c.reportHours, 15.59, 45.49, 2024, 3));
        EXPECT_EQ(report.out, std::string(text.bytes, text.length)) << c.hours;
    }
    std::filesystem::remove_all(directory);
}
