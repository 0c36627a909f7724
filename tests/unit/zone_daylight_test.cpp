// links: varkel_core common
// The companion's daylight saving from a zone or from a Windows rule: exactly the days
// whose local noon is in daylight time get the zone's daylight hours; and varkel-cli's
// --zone over it.
#include "common/time_zone.h"
#include "varkel/zone_daylight.h"

#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli";

// Day-of-year indices (0 = 1 January) from `first` through `last` hold `hours`, every
// other day 0.
void ExpectSpan(const float* hours, int daysInYear, int first, int last, float amount, bool wraps = false)
{
    for (int i = 0; i < daysInYear; ++i) {
        bool inside = wraps ? (i >= first || i <= last) : (i >= first && i <= last);
        EXPECT_EQ(hours[i], inside ? amount : 0.0f) << i;
    }
}

}  // namespace

TEST(ZoneDaylight, DaysWhoseNoonIsInDaylightTime)
{
    static float hours[kCompanionTableDays];
    // London 2024: 31 March (index 90) to 26 October (index 299).
    ZoneDaylightHours(FindZone("Europe/London"), 2024, hours);
    ExpectSpan(hours, 366, 90, 299, 1.0f);
    // Sydney 2024: to 6 April (index 96), again from 6 October (index 279).
    ZoneDaylightHours(FindZone("Australia/Sydney"), 2024, hours);
    ExpectSpan(hours, 366, 279, 96, 1.0f, true);
    // Lord Howe: half an hour.
    ZoneDaylightHours(FindZone("Australia/Lord_Howe"), 2024, hours);
    EXPECT_EQ(hours[0], 0.5f);
    EXPECT_EQ(hours[180], 0.0f);
    // Kolkata: none; Tehran: none after 2022.
    ZoneDaylightHours(FindZone("Asia/Kolkata"), 2024, hours);
    ExpectSpan(hours, 366, 400, 400, 0.0f);
    ZoneDaylightHours(FindZone("Asia/Tehran"), 2023, hours);
    ExpectSpan(hours, 365, 400, 400, 0.0f);
    // Casablanca: back an hour in the weeks around Ramadan (20 March 2024 is index 79).
    ZoneDaylightHours(FindZone("Africa/Casablanca"), 2024, hours);
    EXPECT_EQ(hours[79], -1.0f);
    EXPECT_EQ(hours[14], 0.0f);
    // An unknown zone: none.
    ZoneDaylightHours(-1, 2024, hours);
    ExpectSpan(hours, 366, 400, 400, 0.0f);
}

TEST(ZoneDaylight, WindowsRulesGiveTheSameDays)
{
    static float fromZone[kCompanionTableDays], fromRule[kCompanionTableDays];
    // GMT Standard Time: last Sunday of March 01:00, last Sunday of October 02:00.
    WindowsDaylightRule london = {{0, 10, 0, 5, 2, 0}, {0, 3, 0, 5, 1, 0}, -60};
    // AUS Eastern Standard Time: first Sunday of October 02:00 to first Sunday of April 03:00.
    WindowsDaylightRule sydney = {{0, 4, 0, 1, 3, 0}, {0, 10, 0, 1, 2, 0}, -60};
    for (int year : {2023, 2024, 2031}) {
        ZoneDaylightHours(FindZone("Europe/London"), year, fromZone);
        WindowsRuleDaylightHours(london, year, fromRule);
        for (int i = 0; i < kCompanionTableDays; ++i) EXPECT_EQ(fromRule[i], fromZone[i]) << year << " " << i;
        ZoneDaylightHours(FindZone("Australia/Sydney"), year, fromZone);
        WindowsRuleDaylightHours(sydney, year, fromRule);
        for (int i = 0; i < kCompanionTableDays; ++i) EXPECT_EQ(fromRule[i], fromZone[i]) << year << " " << i;
    }
    // No daylight date: no day has it.
    WindowsDaylightRule none = {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0};
    WindowsRuleDaylightHours(none, 2024, fromRule);
    ExpectSpan(fromRule, 366, 400, 400, 0.0f);
}

TEST(ZoneDaylight, TableAndReportWithAZone)
{
    // Sydney 2024: the zone's hour on 1 January and none on 20 June, where the fixed rule
    // gave the opposite.
    std::string place = " --lat -33.87 --lon 151.21 --tz 10 --year 2024";
    ToolRun plain = RunTool(kTool + " table" + place + " --first 0 --end 1 --no-dst");
    ToolRun zoned = RunTool(kTool + " table" + place + " --first 0 --end 1 --zone Australia/Sydney");
    ToolRun fixedRule = RunTool(kTool + " table" + place + " --first 0 --end 1");
    ASSERT_EQ(zoned.status, 0) << zoned.err;
    EXPECT_NE(zoned.out, plain.out);
    EXPECT_EQ(fixedRule.out, plain.out);
    float p[7], z[7];
    ASSERT_EQ(std::sscanf(plain.out.c_str(), "%f %f %f %f %f %f %f", &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6]), 7);
    ASSERT_EQ(std::sscanf(zoned.out.c_str(), "%f %f %f %f %f %f %f", &z[0], &z[1], &z[2], &z[3], &z[4], &z[5], &z[6]), 7);
    for (int slot = 1; slot < 7; ++slot) EXPECT_EQ(z[slot], p[slot] + 1.0f) << slot;
    EXPECT_EQ(RunTool(kTool + " table" + place + " --first 171 --end 172 --zone Australia/Sydney").out,
              RunTool(kTool + " table" + place + " --first 171 --end 172 --no-dst").out);

    // The report in June: no daylight hour in Sydney by its zone.
    std::string report = " report --town Sydney --lat 33:52S --lon 151:13E --tz 10 --date 2024-06-20";
    ToolRun juneZone = RunTool(kTool + report + " --zone Australia/Sydney");
    EXPECT_EQ(juneZone.status, 0) << juneZone.err;
    EXPECT_EQ(juneZone.out, RunTool(kTool + report + " --no-dst").out);
    EXPECT_NE(juneZone.out, RunTool(kTool + report).out);
    // Typed offsets with minutes.
    ToolRun delhi = RunTool(kTool + " report --town Delhi --lat 28:37N --lon 77:12E --tz 5:30 --date 2024-06-20 --zone Asia/Kolkata");
    EXPECT_EQ(delhi.status, 0) << delhi.err;
    EXPECT_EQ(delhi.out,
              RunTool(kTool + " report --town Delhi --lat 28:37N --lon 77:12E --tz 5.5 --date 2024-06-20 --no-dst").out);
}

TEST(ZoneDaylight, BadZonesAndOffsets)
{
    const struct {
        const char* arguments;
        const char* mentions;
    } cases[] = {
        {" table --lat 1 --lon 1 --tz 0 --year 2024 --first 0 --end 1 --zone Nowhere/Town", "Nowhere/Town"},
        {" table --lat 1 --lon 1 --tz 5:75 --year 2024 --first 0 --end 1", "5:75"},
        {" table --lat 1 --lon 1 --tz +15:00 --year 2024 --first 0 --end 1", "+15:00"},
        {" table --lat 1 --lon 1 --tz abc --year 2024 --first 0 --end 1", "abc"},
        {" table --lat 1 --lon 1 --tz 0 --year 2024 --first 0 --end 1 --zone UTC --no-dst", "--no-dst"},
        {" report --town X --lat 1:00N --lon 1:00E --tz 0 --date 2024-01-01 --zone Nowhere/Town", "Nowhere/Town"},
        {" report --town X --lat 1:00N --lon 1:00E --tz 5:75 --date 2024-01-01", "time zone"},
    };
    for (const auto& c : cases) {
        ToolRun run = RunTool(kTool + c.arguments);
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}
