// links: dovenar_shell dovenar_report engine common
// The today page's further times as text: each line's "HH:MM" (a window's "start–end")
// equal to what dovenar-cli day --extra --format json gives for the same place, day and
// clock: on a zone across its change to summer time, by a convention whose night runs
// to Fajr, and where the sun does not set ("--:--").
#include "common/time_zone.h"
#include "dovenar/shell/today_further.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

// "HH:MM" of a member of the JSON's times ("--:--" for null), found from `from` on.
std::string ClockOfMember(const std::string& json, const std::string& key, size_t from = 0)
{
    size_t at = json.find("\"" + key + "\":", from);
    if (at == std::string::npos) return "missing " + key;
    at += key.size() + 3;
    if (json.compare(at, 4, "null") == 0) return "--:--";
    return json.substr(at + 12, 5);   // "YYYY-MM-DDTHH:MM...
}

struct Case {
    const char* method;   // the page always has one: the settings' (classic for a user who changes nothing)
    double latitude, longitude;
    const char* zone;     // a zone's name, or null for the offset
    int offsetMinutes;
    int y, m, d;
};

const Case kCases[] = {
    {"classic", 45.49, 15.59, "Europe/Zagreb", 0, 2024, 3, 20},
    {"classic", 51.5, -0.1, "Europe/London", 0, 2024, 3, 30},   // the clocks go forward in the night
    {"tehran", 35.7, 51.4, nullptr, 210, 2024, 6, 10},        // the night runs to Fajr
    {"mwl", 69.65, 18.96, nullptr, 120, 2024, 6, 21},         // the sun does not set
};

}  // namespace

TEST(TodayFurtherTimes, EqualTheCommandLinesDayExtra)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.y << "-" << c.m << "-" << c.d);
        ConventionChoice choice;
        SetDefaultConventionChoice(&choice);
        choice.convention = FindConvention(c.method);
        TimesClock clock = {c.zone != nullptr ? FindZone(c.zone) : -1, c.offsetMinutes};
        DayTimes days[3];
        ComputeDaysAround(c.latitude, c.longitude, clock, &choice, c.y, c.m, c.d, 0, days);
        TodayTexts texts = {};
        BuildTodayFurtherTexts(c.latitude, c.longitude, clock, choice, days[1], days[2], &texts);
        EXPECT_TRUE(texts.hasFurther);

        char arguments[256];
        std::snprintf(arguments, sizeof arguments, " day --lat %g --lon %g --date %04d-%02d-%02d --extra --format json",
                      c.latitude, c.longitude, c.y, c.m, c.d);
        std::string command = kTool + arguments;
        if (c.zone != nullptr) command += std::string(" --zone ") + c.zone;
        else command += " --tz " + std::to_string(c.offsetMinutes / 60.0);
        command += std::string(" --method ") + c.method;
        ToolRun run = RunTool(command);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string& json = run.out;
        EXPECT_EQ(std::string(texts.further[0]), ClockOfMember(json, "imsak"));
        EXPECT_EQ(std::string(texts.further[1]), ClockOfMember(json, "midnight"));
        EXPECT_EQ(std::string(texts.further[2]), ClockOfMember(json, "lastThird"));
        EXPECT_EQ(std::string(texts.further[3]), ClockOfMember(json, "ishraq"));
        const char* windows[] = {"forbiddenSunrise", "forbiddenZawal", "forbiddenSunset"};
        for (int w = 0; w < 3; ++w) {
            size_t at = json.find(std::string("\"") + windows[w] + "\":");
            ASSERT_NE(at, std::string::npos) << json;
            EXPECT_EQ(std::string(texts.further[4 + w]),
                      ClockOfMember(json, "start", at) + "\u2013" + ClockOfMember(json, "end", at));
        }
    }
}

// The lines as the page shows them, written out by hand once (Zagreb's spring equinox;
// the night's times are on the next day's clock, past midnight).
TEST(TodayFurtherTimes, TheLinesAsShown)
{
    ConventionChoice choice;
    SetDefaultConventionChoice(&choice);
    TimesClock clock = {FindZone("Europe/Zagreb"), 0};
    DayTimes days[3];
    ComputeDaysAround(45.49, 15.59, clock, &choice, 2024, 3, 20, 0, days);
    TodayTexts texts = {};
    BuildTodayFurtherTexts(45.49, 15.59, clock, choice, days[1], days[2], &texts);
    const char* const expected[kTodayFurtherLines] = {
        "04:05", "00:04", "02:02", "06:30", "06:00\u201306:30", "11:56\u201312:06", "17:40\u201318:10"};
    for (int i = 0; i < kTodayFurtherLines; ++i) EXPECT_STREQ(texts.further[i], expected[i]);
}
