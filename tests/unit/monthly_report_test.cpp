// links: dovenar_report engine
// The monthly report: its exact bytes, the cut of times to minutes, the day lines of a
// month, and a file that is written whole or not at all.
#include "dovenar/report/monthly_report.h"

#include "tool_run.h"

#include <cmath>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string Report(double zone, double longitude, double latitude, int year, int month)
{
    static ReportText text;
    EXPECT_TRUE(FormatMonthlyReport(&text, zone, longitude, latitude, year, month));
    return std::string(text.bytes, text.length);
}

// The report cut into lines at CR LF; a line end without CR, or text after the last
// line end, fails the test.
std::vector<std::string> Lines(const std::string& report)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < report.size()) {
        size_t end = report.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last line end";
            break;
        }
        std::string line = report.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

std::string TempDirectory()
{
    char pattern[] = "/tmp/dovenar-report-XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    return made != nullptr ? made : "/tmp";
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

const char kHeader[] =
    "               Praying times for a month: June  2013\r\n"
    "-------------------------------------------------------------------------\r\n"
    "              Fajr     SHorwwQ    DHuhr     `ASr      MaGHrib  `ISHaa'\r\n"
    "Date Day      Dawn     Sunrise    Noon    Afternoon   Sunset   Evening\r\n"
    "-------------------------------------------------------------------------\r\n";

}  // namespace

TEST(WriteReportTime, CutsToTheMinuteWithoutWrapping)
{
    struct Case { double t; const char* field; } cases[] = {
        {12.5, "12:30"}, {12.999, "12:59"}, {0.0, "00:00"}, {5.999, "05:59"}, {9.0 + 1.0 / 60.0, "09:01"},
        {25.5, "25:30"}, {24.232504, "24:13"}, {99.99, "99:59"},
        {-0.5, "-0:30"}, {-0.037827, "-0:02"}, {-0.001, "-0:00"}, {-1.25, "-1:15"}, {-9.99, "-9:59"},
        {-0.0, "00:00"},
        {NAN, "--:--"}, {INFINITY, "--:--"}, {-INFINITY, "--:--"}, {3e9, "--:--"}, {-3e9, "--:--"},
    };
    for (const Case& c : cases) {
        ReportText text = {};
        WriteReportTime(&text, c.t);
        EXPECT_EQ(std::string(text.bytes, text.length), std::string(c.field) + "     ") << c.t;
    }
}

TEST(FormatMonthlyReport, HeaderBytes)
{
    std::string report = Report(1.0, 15.59, 45.49, 2013, 6);
    EXPECT_EQ(report.compare(0, sizeof kHeader - 1, kHeader), 0) << report.substr(0, 400);
    std::vector<std::string> lines = Lines(Report(-5.0, -74.0, 40.7, 1999, 9));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "               Praying times for a month: September  1999");
}

// The whole of June 2013 at the built-in place, byte for byte as it was checked: among
// others the 21st, "21   Fri      01:15     04:08     12:00     16:10     19:50     21:20     ".
TEST(FormatMonthlyReport, GoldenMonth)
{
    std::string golden = ReadWholeFile(DOVENAR_SOURCE_DIR "/tests/unit/data/monthly_report_2013_06_default_place.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Report(1.0, 15.59, 45.49, 2013, 6), golden);
    std::vector<std::string> lines = Lines(golden);
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines[5 + 20], "21   Fri      01:15     04:08     12:00     16:10     19:50     21:20     ");
}

TEST(FormatMonthlyReport, OneLineOfSeventyFourCharactersPerDay)
{
    struct Case { int year, month, days; } cases[] = {
        {2024, 2, 29}, {2023, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2013, 1, 31}, {2013, 4, 30}, {2013, 12, 31},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines(Report(1.0, 15.59, 45.49, c.year, c.month));
        ASSERT_EQ(lines.size(), 5u + c.days) << c.year << "-" << c.month;
        for (int day = 1; day <= c.days; ++day) {
            const std::string& line = lines[4 + day];
            EXPECT_EQ(line.size(), 74u) << line;
            EXPECT_EQ(std::stoi(line.substr(0, 2)), day) << line;
        }
    }
}

// Months whose 1st is a Sunday, inside the Hijri table and outside it (before 1882 and
// after 2174): the weekday starts at "Sun", advances daily and wraps after "Sat".
TEST(FormatMonthlyReport, WeekdaysRunOnFromSunday)
{
    const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    struct Case { int year, month; } cases[] = {{2013, 9}, {1852, 2}, {2200, 6}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines(Report(1.0, 15.59, 45.49, c.year, c.month));
        ASSERT_GT(lines.size(), 5u);
        for (size_t i = 5; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(5, 3), kWeekdays[(i - 5) % 7]) << c.year << "-" << c.month << ": " << lines[i];
    }
}

// 65.5 N on 10 June 2013: dawn just before midnight keeps its sign, night runs past 24.
TEST(FormatMonthlyReport, TimesOutsideTheDay)
{
    std::vector<std::string> lines = Lines(Report(1.0, 20.0, 65.5, 2013, 6));
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines[5 + 9], "10   Mon      -0:02     00:35     11:40     16:35     22:43     24:13     ");
}

// A longitude that is not a number gives no times at all: every field is "--:--" and the
// lines keep their width.
TEST(FormatMonthlyReport, TimesThatAreNotNumbers)
{
    std::vector<std::string> lines = Lines(Report(1.0, NAN, 45.0, 2013, 6));
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines[5], " 1   Sat      --:--     --:--     --:--     --:--     --:--     --:--     ");
}

TEST(FormatMonthlyReport, RefusesAMonthOutsideTheYear)
{
    ReportText text;
    EXPECT_FALSE(FormatMonthlyReport(&text, 1.0, 15.59, 45.49, 2013, 0));
    EXPECT_EQ(text.length, 0u);
    EXPECT_FALSE(FormatMonthlyReport(&text, 1.0, 15.59, 45.49, 2013, 13));
}

TEST(WriteMonthlyReport, WritesTheSameBytesEveryTime)
{
    std::string directory = TempDirectory();
    std::string path = directory + "/VivadezAvizu.txt";
    ASSERT_TRUE(WriteMonthlyReport(path.c_str(), 10.0, 151.21, -33.87, 2031, 3));
    std::string first = ReadWholeFile(path);
    EXPECT_EQ(first, Report(10.0, 151.21, -33.87, 2031, 3));
    // A second call replaces the file (here a longer one) with the same bytes.
    ASSERT_TRUE(WriteMonthlyReport(path.c_str(), 1.0, 15.59, 45.49, 2031, 1));
    ASSERT_TRUE(WriteMonthlyReport(path.c_str(), 10.0, 151.21, -33.87, 2031, 3));
    EXPECT_EQ(ReadWholeFile(path), first);
    EXPECT_EQ(NamesIn(directory), std::vector<std::string>{"VivadezAvizu.txt"});   // no temporary of any name
    std::remove(path.c_str());
    rmdir(directory.c_str());
}

// A report that cannot be written is reported as such; nothing half-written is left and
// an older report stays as it was.
TEST(WriteMonthlyReport, UnwritablePaths)
{
    std::string directory = TempDirectory();
    EXPECT_FALSE(WriteMonthlyReport((directory + "/missing/VivadezAvizu.txt").c_str(), 1.0, 15.59, 45.49, 2013, 6));
    EXPECT_FALSE(Exists(directory + "/missing"));

    // The path is a directory: the rename fails and the temporary file goes again.
    std::string folder = directory + "/folder";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    EXPECT_FALSE(WriteMonthlyReport(folder.c_str(), 1.0, 15.59, 45.49, 2013, 6));
    EXPECT_EQ(NamesIn(directory), std::vector<std::string>{"folder"});

    // No room for the new report (a file size limit stands in for a full disk): the old
    // report is kept whole.
    std::string path = directory + "/VivadezAvizu.txt";
    ASSERT_TRUE(WriteMonthlyReport(path.c_str(), 1.0, 15.59, 45.49, 2013, 6));
    std::string old = ReadWholeFile(path);
    struct rlimit unlimited, small;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    small = unlimited;
    small.rlim_cur = 1024;
    void (*handler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = WriteMonthlyReport(path.c_str(), 1.0, 15.59, 45.49, 2013, 7);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(NamesIn(directory), (std::vector<std::string>{"VivadezAvizu.txt", "folder"}));

    EXPECT_FALSE(WriteMonthlyReport(path.c_str(), 1.0, 15.59, 45.49, 2013, 13));
    EXPECT_EQ(ReadWholeFile(path), old);

    std::remove(path.c_str());
    rmdir(folder.c_str());
    rmdir(directory.c_str());
}
