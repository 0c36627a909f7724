// links:
// varkel-cli hijri: its output line is a contract, and dates outside the calendar's
// range are refused with status 2.
#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>

static const char* const kTool = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli";

// `environment` is put before the tool's name, e.g. FixedClock(...).
static ToolRun RunCli(const std::string& arguments, const std::string& environment = "")
{
    return RunTool(environment + kTool + " " + arguments);
}

TEST(VarkelCliHijri, PrintsYearMonthDayWeekday)
{
    struct Case { const char* date; const char* line; } cases[] = {
        {"1984-09-26", "1404 12 30 3\n"}, {"1984-09-27", "1405 1 1 4\n"},
        {"2024-03-12", "1445 9 1 2\n"},   {"1582-10-15", "990 9 18 5\n"},
        {"9999-12-31", "9666 4 3 5\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunCli(std::string("hijri ") + c.date);
        EXPECT_EQ(run.status, 0) << c.date;
        EXPECT_EQ(run.out, c.line) << c.date;
    }
}

TEST(VarkelCliHijri, RefusesDatesOutsideTheRangeAndBadWords)
{
    for (const char* arguments : {"hijri 1582-10-14", "hijri 1000-01-01", "hijri 10000-01-01",
                                  "hijri 2023-02-29", "hijri 2024-3-12", "hijri today",
                                  "hijri 2024-03-12 2024-03-13"}) {
        ToolRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

// Without a date the tool takes today's UTC date, whatever the local zone: at the
// moments chosen the local date is 12 March 2024 at UTC+14 and 11 March at UTC-11, while
// the UTC date is the day before and the day after.
TEST(VarkelCliHijri, TodayInUniversalTime)
{
    struct Case { const char* localTime; const char* zone; const char* line; } cases[] = {
        {"2024-03-12 08:00:00", "Pacific/Kiritimati", "1445 8 30 1\n"},   // 11 March UTC
        {"2024-03-11 20:00:00", "Pacific/Pago_Pago", "1445 9 1 2\n"},     // 12 March UTC
    };
    for (const Case& c : cases) {
        ToolRun run = RunCli("hijri", FixedClock(c.localTime, c.zone));
        EXPECT_EQ(run.status, 0) << c.zone << ": " << run.err;
        EXPECT_EQ(run.out, c.line) << c.zone;
    }
}
