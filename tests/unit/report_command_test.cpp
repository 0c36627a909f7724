// links: dovenar_report dovenar_shell engine
// dovenar-cli report: the report's bytes on stdout or in --out, the argument checks, and
// the form without a place (this month, the settings file's place or the built-in one).
#include "dovenar/report/monthly_report.h"
#include "dovenar/shell/settings_file.h"

#include "tool_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

std::string Report(double zone, double longitude, double latitude, int year, int month)
{
    static ReportText text;
    EXPECT_TRUE(FormatMonthlyReport(&text, zone, longitude, latitude, year, month));
    return std::string(text.bytes, text.length);
}

std::string TempDirectory()
{
    char pattern[] = "/tmp/dovenar-report-cli-XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    return made != nullptr ? made : "/tmp";
}

// Month and year named by the first line of a report.
bool HeaderMonth(const std::string& report, int* year, int* month)
{
    static const char* const kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                                          "August", "September", "October", "November", "December"};
    std::string first = report.substr(0, report.find("\r\n"));
    const std::string label = "Praying times for a month: ";
    size_t at = first.find(label);
    if (at == std::string::npos) return false;
    std::string rest = first.substr(at + label.size());
    for (int m = 0; m < 12; ++m) {
        std::string name = std::string(kMonths[m]) + "  ";
        if (rest.compare(0, name.size(), name) == 0) {
            *month = m + 1;
            *year = std::stoi(rest.substr(name.size()));
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(ReportCommand, PrintsOrWritesTheReportBytes)
{
    std::string expected = Report(10.0, 151.21, -33.87, 2031, 3);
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
    EXPECT_EQ(run.err, "dovenar-cli report: Can not open file: /nonexistent/dir/r.txt\n");
}

// Without a place: the month of the local clock (read back from the header, so the test
// does not depend on the date it runs on) for the built-in place, or for the place of
// "varkel.cfg" in the current directory.
TEST(ReportCommand, DefaultPlaceAndMonth)
{
    std::string directory = TempDirectory();
    ToolRun run = RunTool(kTool + " report", directory);
    ASSERT_EQ(run.status, 0) << run.err;
    int year = 0, month = 0;
    ASSERT_TRUE(HeaderMonth(run.out, &year, &month)) << run.out.substr(0, 80);
    EXPECT_EQ(run.out, Report(1.0, 15.59, 45.49, year, month));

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
    run = RunTool(kTool + " report --out " + path, directory);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string written = ReadWholeFile(path);
    ASSERT_TRUE(HeaderMonth(written, &year, &month));
    EXPECT_EQ(written, Report(10.0, 151.21, -33.87, year, month));

    std::remove(path.c_str());
    std::remove(settings.c_str());
    rmdir(directory.c_str());
}
