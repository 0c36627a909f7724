// links: varkel_core engine_calendar
// varkel-cli hijri: its output line is a contract, and dates outside the calendar's
// range are refused with status 2.
#include "varkel/moon_hijri_calendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <sys/wait.h>

static const char* const kTool = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli";

struct ToolRun {
    int status;
    std::string out;
};

// `environment` is put before the tool's name, e.g. "TZ=UTC ".
static ToolRun RunTool(const std::string& arguments, const std::string& environment = "")
{
    std::string command = environment + kTool + " " + arguments + " 2>/dev/null";
    ToolRun run = {-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(VarkelCliHijri, PrintsYearMonthDayWeekday)
{
    struct Case { const char* date; const char* line; } cases[] = {
        {"1984-09-26", "1404 12 30 3\n"}, {"1984-09-27", "1405 1 1 4\n"},
        {"2024-03-12", "1445 9 1 2\n"},   {"1582-10-15", "990 9 18 5\n"},
        {"9999-12-31", "9666 4 3 5\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(std::string("hijri ") + c.date);
        EXPECT_EQ(run.status, 0) << c.date;
        EXPECT_EQ(run.out, c.line) << c.date;
    }
}

TEST(VarkelCliHijri, RefusesDatesOutsideTheRangeAndBadWords)
{
    for (const char* arguments : {"hijri 1582-10-14", "hijri 1000-01-01", "hijri 10000-01-01",
                                  "hijri 2023-02-29", "hijri 2024-3-12", "hijri today",
                                  "hijri 2024-03-12 2024-03-13"}) {
        ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

// Without a date the tool takes today's UTC date, whatever the local zone: at any moment
// one of UTC+14 and UTC-11 has a local date other than the UTC date. The clock may
// pass midnight between the readings, so either day is accepted.
TEST(VarkelCliHijri, TodayInUniversalTime)
{
    auto expected = [](std::time_t when) {
        std::tm utc = *std::gmtime(&when);
        HijriDateRecord h = GregorianToHijriByMoonPhases(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
        char line[64];
        std::snprintf(line, sizeof line, "%d %d %d %d\n", h.year, h.month, h.day, h.weekday);
        return std::string(line);
    };
    for (const char* zone : {"TZ=Pacific/Kiritimati ", "TZ=Pacific/Pago_Pago "}) {
        std::string before = expected(std::time(nullptr));
        ToolRun run = RunTool("hijri", zone);
        std::string after = expected(std::time(nullptr));
        EXPECT_EQ(run.status, 0) << zone;
        EXPECT_TRUE(run.out == before || run.out == after) << zone << run.out;
    }
}
