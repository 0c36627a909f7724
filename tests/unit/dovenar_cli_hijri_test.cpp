// links:
// dovenar-cli hijri and gregorian: their output lines are contracts; days and years
// outside the Hijri table are refused with status 1 and one line on stderr, malformed
// words with status 2.
#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>

static const char* const kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

// `environment` is put before the tool's name, e.g. FixedClock(...).
static ToolRun RunCli(const std::string& arguments, const std::string& environment = "")
{
    return RunTool(environment + kTool + " " + arguments);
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
        ToolRun run = RunCli(c.arguments);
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
        ToolRun run = RunCli(c.arguments);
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
        ToolRun run = RunCli(arguments);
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
        ToolRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

// Without a date the tool takes today's date on the local clock: at the moment chosen
// it is already 11 March 2024 at UTC+14 and still 10 March at UTC-11 (UTC is 10 March,
// 18:00 for the first and 11 March, 07:00 for the second).
TEST(DovenarCliHijri, TodayOnTheLocalClock)
{
    struct Case { const char* localTime; const char* zone; const char* line; } cases[] = {
        {"2024-03-11 08:00:00", "Pacific/Kiritimati", "1445 9 1 1\n"},
        {"2024-03-10 20:00:00", "Pacific/Pago_Pago", "1445 8 29 0\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunCli("hijri", FixedClock(c.localTime, c.zone));
        EXPECT_EQ(run.status, 0) << c.zone << ": " << run.err;
        EXPECT_EQ(run.out, c.line) << c.zone;
    }
}
