// links: varkel_core
// varkel-cli table and report print nights and sunsets found after midnight in their
// own columns: checked against the independent sun of reference_sun.h, at Paris, where
// the June nights fall after midnight, and Reykjavik, whose midsummer sunsets do.
#include "tests/unit/companion_sun_reference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

std::string RunCli(const std::string& arguments)
{
    std::string command = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli " + arguments + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    int raw = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    return out;
}

// Whether a twilight time of a night whose sun goes `lowest` degrees down is clear of
// the edge of the season, where the once-a-day estimate is minutes off.
bool ClearOfTheEdge(double lowest, double depression)
{
    return std::fabs(-lowest - depression) >= kEdgeMargin;
}

}  // namespace

// Every line "INDEX dawn sunrise noon afternoon sunset night" of a year's table, for
// runs from 1 January and 1 July: the evening times within two minutes of the sun's.
TEST(VarkelCliTable, NightsAndSunsetsAfterMidnightStayInTheirSlots)
{
    struct Case { const char* name; double latitude, eastLongitude, zone; } cases[] = {
        {"Paris", 48.85, 2.35, 1.0}, {"Reykjavik", 64.13, -21.9, 0.0},
    };
    for (const Case& c : cases) {
        ReferenceDays reference = ComputeReferenceDays(c.latitude, c.eastLongitude, c.zone, 2024);
        for (int first : {0, 182}) {
            char arguments[160];
            std::snprintf(arguments, sizeof arguments, "table --lat %g --lon %g --tz %g --year 2024 --first %d --end 366",
                          c.latitude, c.eastLongitude, c.zone, first);
            std::istringstream lines(RunCli(arguments));
            int index = 0, last = -1, checked = 0;
            double t[6];
            while (lines >> index >> t[0] >> t[1] >> t[2] >> t[3] >> t[4] >> t[5]) {
                last = index;
                const ReferenceDay& day = reference.days[index];
                double hour = DaylightHourApplies(2024, index) ? 1.0 : 0.0;
                EXPECT_LE(std::fabs(ClockMinutesApart(t[kCompanionSunset], day.sunset + hour)), kAllowedMinutes)
                    << c.name << " " << arguments << ": sunset of entry " << index << " " << t[kCompanionSunset];
                if (ClearOfTheEdge(day.lowestAfterNoon, kTwilightDepression) && !std::isnan(day.night)) {
                    EXPECT_LE(std::fabs(ClockMinutesApart(t[kCompanionNight], day.night + hour)), kAllowedMinutes)
                        << c.name << " " << arguments << ": night of entry " << index << " " << t[kCompanionNight];
                    ++checked;
                }
            }
            EXPECT_EQ(last, 365) << arguments;
            EXPECT_GT(checked, 100) << arguments;
        }
    }
}

// The report of June at Paris: the Evening column holds the nights, 1:04 to 1:38 from
// the 3rd to the 10th on the 12-hour clock, not that day's dawn.
TEST(VarkelCliReport, JuneNightsAfterMidnightInTheEveningColumn)
{
    ReferenceDays reference = ComputeReferenceDays(48.85, 2.35, 1.0, 2024);
    std::istringstream report(RunCli("report --town Paris --lat 48:51N --lon 2:21E --tz 1 --date 2024-06-15"));
    const int kJune1 = 152;   // 0-based day of the year, leap year
    std::string line;
    int checked = 0;
    while (std::getline(report, line)) {
        int day = 0, dawnH, dawnM, nightH, nightM;
        char weekday[4];
        // Day line: "%2d   %3s" and six cells "    %3d:%02d"; the 3rd to the 10th have all six.
        int fields = std::sscanf(line.c_str(), "%d %3s %d:%d %*d:%*d %*d:%*d %*d:%*d %*d:%*d %d:%d", &day, weekday,
                                 &dawnH, &dawnM, &nightH, &nightM);
        if (fields != 6 || day < 3 || day > 10) continue;
        double night = reference.days[kJune1 + day - 1].night + 1.0;   // daylight-saving hour
        double printed = nightH + nightM / 60.0;
        double minutes = std::fabs(ClockMinutesApart(printed, night));
        EXPECT_LE(minutes, kAllowedMinutes + 0.5) << line;   // the cell is rounded to the minute
        EXPECT_FALSE(nightH == dawnH && nightM == dawnM) << line;
        ++checked;
    }
    EXPECT_EQ(checked, 8);
}
