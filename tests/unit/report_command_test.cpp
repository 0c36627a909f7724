// links: dovenar_shell dovenar_report common
// dovenar-cli report: the report's bytes on stdout or in --out, the argument checks, and
// the form without a place (this month, the settings file's place or the built-in one).
// The reports expected are saved files of tests/unit/data.
#include "common/settings_block.h"
#include "dovenar/report/monthly_report.h"
#include "dovenar/shell/settings_file.h"

#include "tool_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

// Sampletown (45.49 N, 15.59 E, zone 1) in June 2013, and Sydney (33.87 S, 151.21 E,
// zone 10) in March 2031.
const std::string kSampletownJune2013 = DOVENAR_SOURCE_DIR "/tests/unit/data/monthly_report_2013_06_default_place.txt";
const std::string kSydneyMarch2031 = DOVENAR_SOURCE_DIR "/tests/unit/data/monthly_report_2031_03_sydney.txt";

std::string TempDirectory()
{
    char pattern[] = "/tmp/dovenar-report-cli-XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    return made != nullptr ? made : "/tmp";
}

}  // namespace

TEST(ReportCommand, PrintsOrWritesTheReportBytes)
{
    std::string expected = ReadWholeFile(kSydneyMarch2031);
    ASSERT_FALSE(expected.empty());
    ToolRun run = RunTool(kTool + " report --lat -33.87 --lon 151.21 --tz 10 --year 2031 --month 3");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);

    std::string directory = TempDirectory();
    std::string path = directory + "/VivadezAvizu.txt";
    run = RunTool(kTool + " report --out " + path + " --month 3 --year 2031 --tz 10 --lon 151.21 --lat -33.87");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadWholeFile(path), expected);
    std::remove(path.c_str());

    // Without --out nothing lands on disk.
    run = RunTool(kTool + " report --lat 1 --lon 2 --tz 0 --year 2013 --month 6", directory);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(rmdir(directory.c_str()), 0) << "the directory is not empty";
}

TEST(ReportCommand, RefusesBadArguments)
{
    struct Case { const char* arguments; const char* mentions; } cases[] = {
        {"--lat 45 --lon 15 --tz 1 --year 2013", "--month"},
        {"--lat 45 --lon 15 --tz 1 --month 6", "--year"},
        {"--lat 45", "--lon"},
        {"--year 2013 --month 6", "--lat"},
        {"--lat 45 --lon 15 --tz 1 --year 2013 --month 13", "--month"},
        {"--lat 45 --lon 15 --tz 1 --year 2013 --month 0", "--month"},
        {"--lat 45 --lon 15 --tz 1 --year 2013 --month 6.5", "6.5"},
        {"--lat 45 --lon 15 --tz 1 --year 0 --month 6", "--year"},
        {"--lat 45 --lon 15 --tz 1 --year 10000 --month 6", "--year"},
        {"--lat 45 --lon 15 --tz 1 --year MMXIII --month 6", "MMXIII"},
        {"--lat 95 --lon 15 --tz 1 --year 2013 --month 6", "--lat"},
        {"--lat 45 --lon -181 --tz 1 --year 2013 --month 6", "--lon"},
        {"--lat 45 --lon 15 --tz 15 --year 2013 --month 6", "--tz"},
        {"--lat 45 --lon 15 --tz one --year 2013 --month 6", "one"},
        {"--lat 45 --lon 15 --tz 1 --year 2013 --month 6 --out", "--out"},
        {"--lat 45 --lon 15 --tz 1 --year 2013 --month 6 --days 3", "--days"},
        {"June", "June"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(kTool + " report " + c.arguments);
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.compare(0, 19, "dovenar-cli report:"), 0) << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST(ReportCommand, UnwritableOutput)
{
    ToolRun run = RunTool(kTool + " report --lat 45 --lon 15 --tz 1 --year 2013 --month 6 --out /nonexistent/dir/r.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "dovenar-cli report: Can not write file '/nonexistent/dir/r.txt': its folder does not exist\n");
}

// Without a place: the month of the local clock, for the built-in place or for the
// place of "varkel.cfg" in the current directory.
TEST(ReportCommand, DefaultPlaceAndMonth)
{
    std::string directory = TempDirectory();
    ToolRun run = RunTool(FixedClock("2013-06-15 12:00:00", "Europe/Zagreb") + kTool + " report", directory);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadWholeFile(kSampletownJune2013));

    // The settings file of the current directory gives the place.
    Location location;
    SetDefaultLocation(&location);
    location.latitude = -33.87;
    location.longitude = 151.21;
    location.timeZone = 10;
    unsigned char record[kSettingsRecordSize];
    EncodeSettingsRecord(location, record);
    std::string settings = directory + "/varkel.cfg";
    FILE* file = std::fopen(settings.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(record, 1, sizeof record, file);
    std::fclose(file);
    std::string path = directory + "/out.txt";
    run = RunTool(FixedClock("2031-03-15 12:00:00", "Australia/Sydney") + kTool + " report --out " + path,
                  directory);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(path), ReadWholeFile(kSydneyMarch2031));

    std::remove(path.c_str());
    std::remove(settings.c_str());
    rmdir(directory.c_str());
}

// Without a place, the settings file's block gives the clock: its zone, else its offset
// with minutes while their whole hours equal the record's (byte 276), else the record's
// hours; an unknown zone name falls back to the offset. Sydney keeps +11 all through
// January.
TEST(ReportCommand, DefaultClockFromTheSettingsBlock)
{
    std::string directory = TempDirectory();
    std::string settings = directory + "/varkel.cfg";
    Location location;
    SetDefaultLocation(&location);
    location.latitude = -33.87;
    location.longitude = 151.21;
    location.timeZone = 10;
    const struct {
        const char* zone;
        std::int32_t recordHours;
        bool hasMinutes;
        std::int32_t minutes;
        double expectedHours;
    } cases[] = {
        {"Australia/Sydney", 10, false, 0, 11.0},
        {"", 9, true, 570, 9.5},
        {"Mars/Olympus", 10, true, 630, 10.5},
        // An older version changed the record's hours and left the block: the record counts.
        {"", 10, true, 570, 10.0},
        {"", 1, true, 330, 1.0},
    };
    for (const auto& c : cases) {
        location.timeZone = c.recordHours;
        SettingsBlock block;
        SetDefaultSettingsBlock(&block);
        std::snprintf(block.zoneName, sizeof block.zoneName, "%s", c.zone);
        block.hasOffsetMinutes = c.hasMinutes;
        block.offsetMinutes = c.minutes;
        ASSERT_TRUE(WriteSettingsWithBlock(settings.c_str(), location, block));
        ToolRun run = RunTool(FixedClock("2024-01-15 12:00:00", "Australia/Sydney") + kTool + " report", directory);
        ASSERT_EQ(run.status, 0) << run.err;
        static ReportText text;
        ASSERT_TRUE(FormatMonthlyReport(&text, c.expectedHours, 151.21, -33.87, 2024, 1));
        EXPECT_EQ(run.out, std::string(text.bytes, text.length)) << c.zone;
    }
    std::remove(settings.c_str());
    rmdir(directory.c_str());
}
