// links: engine dovenar_report
// dovenar-cli day: nine "NAME VALUE" lines in slot order with "%.17g" values, the
// report's parameters; bad arguments are refused with one line on stderr and status 2.
#include "dovenar/report/report_parameters.h"
#include "engine/prayer_times.h"
#include "tool_run.h"

#include <gtest/gtest.h>

static const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

TEST(DayCommand, PrintsTheNineSlots)
{
    ToolRun run = RunTool(kTool + " day --lat 45.49 --lon 15.59 --tz 1 --date 2013-06-21");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "fajr 1.2514568961989685\n"
              "shorooq 4.1474235720474137\n"
              "dhuhr 12.005534799851164\n"
              "asr 16.177650579734873\n"
              "maghrib 19.847258027654917\n"
              "isha 21.347258027654917\n"
              "fajrVariant 1.2514568961989685\n"
              "ishaVariant 21.347258027654917\n"
              "morningAltitudeTime 4.7322204534234809\n");
}

// The printed values are the engine's doubles exactly, negative dawns and nights past
// midnight included, in the argument order given.
TEST(DayCommand, ValuesAreTheEnginesDoubles)
{
    ToolRun run = RunTool(kTool + " day --date 2013-06-10 --tz 1 --lon 20 --lat 65.5");
    ASSERT_EQ(run.status, 0);
    PrayerParameters p;
    FillReportPrayerParameters(65.5, 20.0, 1.0, &p);
    PrayerTimesOfDay t = {};
    ComputePrayerTimes(2013, 6, 10, &p, &t);
    const char* names[] = {"fajr", "shorooq", "dhuhr", "asr", "maghrib", "isha",
                           "fajrVariant", "ishaVariant", "morningAltitudeTime"};
    const double* slots = &t.fajr;
    std::string expected;
    for (int i = 0; i < 9; ++i) {
        char line[80];
        std::snprintf(line, sizeof line, "%s %.17g\n", names[i], slots[i]);
        expected += line;
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.out.compare(0, 8, "fajr -0."), 0);
}

TEST(DayCommand, RefusesBadArguments)
{
    const char* const kGood = " --lat 45 --lon 15 --tz 1 --date 2013-06-21";
    struct Case { const char* arguments; const char* mentions; } cases[] = {
        {" --lat 45 --lon 15 --date 2013-06-21", "--tz"},
        {" --lon 15 --tz 1 --date 2013-06-21", "--lat"},
        {" --lat 45 --lon 15 --tz 1 --date 2013-02-29", "2013-02-29"},
        {" --lat 45 --lon 15 --tz 1 --date 2013-13-01", "2013-13-01"},
        {" --lat 45 --lon 15 --tz 1 --date 21.06.2013", "21.06.2013"},
        {" --lat 90.5 --lon 15 --tz 1 --date 2013-06-21", "--lat"},
        {" --lat -91 --lon 15 --tz 1 --date 2013-06-21", "--lat"},
        {" --lat 45 --lon 180.01 --tz 1 --date 2013-06-21", "--lon"},
        {" --lat 45 --lon 15 --tz -14.5 --date 2013-06-21", "--tz"},
        {" --lat north --lon 15 --tz 1 --date 2013-06-21", "north"},
        {" --lat 45x --lon 15 --tz 1 --date 2013-06-21", "45x"},
        {" --lat '' --lon 15 --tz 1 --date 2013-06-21", "--lat"},
        {" --lat inf --lon 15 --tz 1 --date 2013-06-21", "inf"},
        {" --lat 45 --lon 15 --tz 1 --date 2013-06-21 --lat 46", "twice"},
        {" --lat 45 --lon 15 --tz 1 --date 2013-06-21 --alt 300", "--alt"},
        {" --lat 45 --lon 15 --tz 1 --date", "--date"},
        {" extra --lat 45 --lon 15 --tz 1 --date 2013-06-21", "extra"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(kTool + " day" + c.arguments);
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.compare(0, 16, "dovenar-cli day:"), 0) << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // The limits themselves are accepted (the offsets' are -12:00 and +14:00, as on the
    // options page; -14 is refused, see cli_input_checks_test).
    EXPECT_EQ(RunTool(kTool + " day --lat -90 --lon 180 --tz -12 --date 0001-01-01").status, 0);
    EXPECT_EQ(RunTool(kTool + " day --lat 90 --lon -180 --tz 14 --date 9999-12-31").status, 0);
    EXPECT_EQ(RunTool(kTool + " day" + std::string(kGood)).status, 0);
}

TEST(DayCommand, HelpAndVersion)
{
    ToolRun help = RunTool(kTool + " day --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("{--lat DEG --lon DEG | --town NAME} {--tz H | --zone ZONE} [--date YYYY-MM-DD]"), std::string::npos);
    ToolRun version = RunTool(kTool + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.compare(0, 12, "dovenar-cli "), 0);
}
