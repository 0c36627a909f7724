// links: engine
// dovenar-cli hijri and gregorian: their output lines are contracts; days and years
// outside the Hijri table are refused with status 1 and one line on stderr, malformed
// words with status 2.
#include "engine/hijri_calendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

static const char* const kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// `environment` is put before the tool's name, e.g. "TZ=UTC ".
static ToolRun RunTool(const std::string& arguments, const std::string& environment = "")
{
    // ctest runs each test as its own process, in parallel: one file per process.
    std::string errPath = ::testing::TempDir() + "dovenar_cli_hijri_" + std::to_string(getpid()) + ".err";
    std::string command = environment + kTool + " " + arguments + " 2>" + errPath;
    ToolRun run = {-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (FILE* err = std::fopen(errPath.c_str(), "r")) {
        while ((n = std::fread(buffer, 1, sizeof buffer, err)) > 0) run.err.append(buffer, n);
        std::fclose(err);
    }
    std::remove(errPath.c_str());
    return run;
}

static int CountLines(const std::string& text)
{
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(DovenarCliHijri, PrintsYearMonthDayWeekday)
{
    struct Case { const char* arguments; const char* line; } cases[] = {
        {"hijri 1999-04-17", "1420 1 1 6\n"},    {"hijri 2024-03-11", "1445 9 1 1\n"},
        {"hijri 1882-11-12", "1300 1 1 0\n"},    {"hijri 2174-11-25", "1600 12 30 5\n"},
        {"hijri 1904-03-18", "1321 12 30 5\n"},  {"hijri 2029-05-14", "1451 1 1 1\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.out, c.line) << c.arguments;
        EXPECT_EQ(run.err, "") << c.arguments;
    }
}

TEST(DovenarCliGregorian, PrintsRepairedHijriDateGregorianDateWeekday)
{
    struct Case { const char* arguments; const char* line; } cases[] = {
        {"gregorian 1445 8 30", "1445 9 1 2024 3 11 1\n"},
        {"gregorian 1445 9 30", "1445 9 30 2024 4 9 2\n"},
        {"gregorian 1445 13 5", "1446 1 5 2024 7 11 4\n"},
        {"gregorian 1445 1 0", "1444 12 1 2023 6 19 1\n"},
        {"gregorian 1300 1 1", "1300 1 1 1882 11 12 0\n"},
        {"gregorian 1600 12 30", "1600 12 30 2174 11 25 5\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.out, c.line) << c.arguments;
    }
}

// Outside the table nothing goes to stdout: one line on stderr and status 1. For
// gregorian this is judged after the repair (1600/13 is 1601/1).
TEST(DovenarCliHijri, RefusesDaysOutsideTheTable)
{
    for (const char* arguments : {"hijri 1882-11-11", "hijri 2174-11-26", "hijri 0001-01-01",
                                  "hijri 9999-12-31", "gregorian 1601 1 1", "gregorian 1600 13 1",
                                  "gregorian 1300 1 0", "gregorian 1299 12 29"}) {
        ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(CountLines(run.err), 1) << arguments << ": " << run.err;
    }
}

TEST(DovenarCliHijri, RefusesMalformedWords)
{
    for (const char* arguments : {"hijri 2023-02-29", "hijri 2024-3-12", "hijri today",
                                  "hijri 2024-03-12 2024-03-13", "gregorian", "gregorian 1445 9",
                                  "gregorian 1445 9 1 1", "gregorian 1445 nine 1",
                                  "gregorian 1445 9 1.5", "gregorian 99999999999 1 1"}) {
        ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

// Without a date the tool takes today's local date: at any moment UTC+14 and UTC-11
// have different dates. The clock may pass midnight between the readings, so either
// day is accepted.
TEST(DovenarCliHijri, TodayOnTheLocalClock)
{
    auto expected = [](std::time_t when) {
        std::tm local = *std::localtime(&when);
        int y, m, d, w;
        GregorianToHijri(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, &y, &m, &d, &w);
        char line[64];
        std::snprintf(line, sizeof line, "%d %d %d %d\n", y, m, d, w);
        return std::string(line);
    };
    for (const char* zone : {"Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        setenv("TZ", zone, 1);
        tzset();
        std::string before = expected(std::time(nullptr));
        ToolRun run = RunTool("hijri", std::string("TZ=") + zone + " ");
        std::string after = expected(std::time(nullptr));
        EXPECT_EQ(run.status, 0) << zone;
        EXPECT_TRUE(run.out == before || run.out == after) << zone << ": " << run.out << " vs " << before;
    }
    unsetenv("TZ");
    tzset();
}
