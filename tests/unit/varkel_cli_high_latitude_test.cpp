// links:
// varkel-cli table and report --high-lat: the rule reaches the times, "none" gives the
// markers back, a rule nobody knows is refused in one line naming the option.
#include "tests/unit/tool_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
const std::string kTool = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli ";
const std::string kParisJune21 = "table --lat 48.85 --lon 2.35 --tz 1 --year 2024 --first 172 --end 173 --no-dst";

// Dawn and night of the one line of a table.
void DawnAndNight(const std::string& out, double* dawn, double* night)
{
    std::istringstream line(out);
    double index, sunrise, noon, afternoon, sunset;
    line >> index >> *dawn >> sunrise >> noon >> afternoon >> sunset >> *night;
}
}  // namespace

TEST(VarkelCliHighLatitude, TableTakesEachRule)
{
    ToolRun byDefault = RunTool(kTool + kParisJune21);
    ToolRun seventh = RunTool(kTool + kParisJune21 + " --high-lat seventh");
    ToolRun middle = RunTool(kTool + kParisJune21 + " --high-lat middle");
    ToolRun none = RunTool(kTool + kParisJune21 + " --high-lat none");
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    EXPECT_EQ(seventh.out, byDefault.out);
    double dawn, night;
    DawnAndNight(none.out, &dawn, &night);
    EXPECT_GT(dawn, 1000.0);
    EXPECT_GT(night, 1000.0);
    // The middle of the night: dawn and night the same instant, a little before 1:00
    // (sunset 20:58, sunrise 4:47 at UTC+1).
    DawnAndNight(middle.out, &dawn, &night);
    EXPECT_EQ(dawn, night);
    EXPECT_NEAR(dawn, (20.0 + 58.0 / 60.0 + 4.0 + 47.0 / 60.0 + 24.0) / 2.0 - 24.0, 3.0 / 60.0);
}

TEST(VarkelCliHighLatitude, ReportWithNoneShowsTheStars)
{
    const std::string paris = "report --town Paris --tz 1 --date 2024-06-21";
    ToolRun byDefault = RunTool(kTool + paris);
    ToolRun none = RunTool(kTool + paris + " --high-lat none");
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(byDefault.out.find("*  "), std::string::npos);
    EXPECT_NE(none.out.find("*  "), std::string::npos);
    // Outside the days without the angle the two reports are the same lines; the legend
    // says why the stars are there.
    EXPECT_EQ(byDefault.out.substr(0, 300), none.out.substr(0, 300));
    EXPECT_NE(none.out.find("no high-latitude rule is chosen.\r\n"), std::string::npos);
}

TEST(VarkelCliHighLatitude, UnknownRuleIsRefused)
{
    for (const char* command : {"table --lat 48.85 --lon 2.35 --tz 1 --year 2024 --first 0 --end 1",
                                "report --town Paris --tz 1 --date 2024-06-21"}) {
        ToolRun run = RunTool(kTool + command + " --high-lat nearest");
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_TRUE(run.out.empty()) << command;
        EXPECT_NE(run.err.find("--high-lat"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}
