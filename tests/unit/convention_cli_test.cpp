// links: engine dovenar_report
// dovenar-cli day and report with a convention: the JSON object, the refusals, and the
// report by the convention; without the new options both stay as they were.
#include "reference_prayer_times.h"
#include "tool_run.h"

#include "dovenar/report/report_parameters.h"
#include "engine/conventions.h"
#include "engine/prayer_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <cstdio>

static const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

// Seconds from the date's local midnight of "YYYY-MM-DDTHH:MM:SS+HH:MM" (the date within
// a day of `day`).
static double SecondsOf(const std::string& text, int day)
{
    int y, mo, d, h, mi, s;
    std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    return (d - day) * 86400.0 + h * 3600.0 + mi * 60.0 + s;
}

// The object's shape exactly, and its times within 60 s of the independent computation
// (London, Muslim World League: seventh of the night at 51.5 degrees in June).
TEST(ConventionCli, DayAsJson)
{
    ToolRun run = RunTool(kTool + " day --lat 51.5074 --lon -0.1278 --tz 1 --date 2024-06-01 --method mwl --format json");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string t = "\"(2024-06-0[12]T\\d\\d:\\d\\d:\\d\\d\\+01:00)\"";
    std::regex shape("\\{\"date\":\"2024-06-01\",\"latitude\":51\\.5074,\"longitude\":-0\\.1278,\"zone\":\"\\+01:00\","
                     "\"method\":\"mwl\",\"asr\":\"standard\",\"highLatitude\":\"seventh\",\"times\":\\{"
                     "\"fajr\":" + t + ",\"sunrise\":" + t + ",\"dhuhr\":" + t + ",\"asr\":" + t +
                     ",\"maghrib\":" + t + ",\"isha\":" + t + "\\}\\}\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(run.out, match, shape)) << run.out;
    reference::Day day(2024, 6, 1, 51.5074, -0.1278, 1);
    reference::Convention mwl = {18, 17, 0, 0, 1, 2, 0, 0};
    reference::Times expected = reference::Compute(2024, day, mwl);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(SecondsOf(match[i + 1], 1), expected.t[i] * 3600.0, 60.0) << i;
}

// A night after midnight carries the next date, a time that does not exist is null, a
// zone with minutes keeps them, and the defaults name the classic convention.
TEST(ConventionCli, JsonDatesNullsAndDefaults)
{
    ToolRun late = RunTool(kTool + " day --lat 55.95 --lon -3.19 --tz 1 --date 2026-06-21 --method isna "
                                   "--high-lat middle --format json");
    ASSERT_EQ(late.status, 0);
    // 15 degrees is not reached: Isha at the middle of the night, after midnight.
    EXPECT_NE(late.out.find("\"highLatitude\":\"middle\""), std::string::npos) << late.out;
    EXPECT_NE(late.out.find("\"isha\":\"2026-06-22T0"), std::string::npos) << late.out;

    ToolRun polar = RunTool(kTool + " day --lat 78.22 --lon 15.65 --tz 2 --date 2026-06-21 --method mwl --format json");
    ASSERT_EQ(polar.status, 0);
    EXPECT_NE(polar.out.find("\"sunrise\":null"), std::string::npos) << polar.out;
    EXPECT_NE(polar.out.find("\"maghrib\":null"), std::string::npos) << polar.out;
    EXPECT_NE(polar.out.find("\"dhuhr\":\"2026-06-21T1"), std::string::npos) << polar.out;

    // Polar night: no sunrise, no shadow for Asr, no sunset; dawn and night by the angles.
    ToolRun dark = RunTool(kTool + " day --lat 78.22 --lon 15.65 --tz 1 --date 2026-12-21 --method mwl --format json");
    ASSERT_EQ(dark.status, 0);
    for (const char* none : {"\"sunrise\":null", "\"asr\":null", "\"maghrib\":null"})
        EXPECT_NE(dark.out.find(none), std::string::npos) << none << " " << dark.out;
    EXPECT_NE(dark.out.find("\"fajr\":\"2026-12-21T"), std::string::npos) << dark.out;
    EXPECT_NE(dark.out.find("\"isha\":\"2026-12-21T"), std::string::npos) << dark.out;

    ToolRun tehran = RunTool(kTool + " day --lat 35.69 --lon 51.39 --tz 3.5 --date 2026-01-10 --method tehran "
                                     "--asr hanafi --format json");
    ASSERT_EQ(tehran.status, 0);
    EXPECT_NE(tehran.out.find("\"zone\":\"+03:30\""), std::string::npos) << tehran.out;
    EXPECT_NE(tehran.out.find("\"asr\":\"hanafi\",\"highLatitude\":\"middle\""), std::string::npos) << tehran.out;
    EXPECT_NE(tehran.out.find("+03:30\"}}"), std::string::npos) << tehran.out;

    ToolRun classic = RunTool(kTool + " day --lat 45.49 --lon 15.59 --tz 1 --date 2013-06-21 --format json");
    ASSERT_EQ(classic.status, 0);
    // 21:20:50 is the classic night of this day, 21.347258 hours.
    const std::string head = "{\"date\":\"2013-06-21\",\"latitude\":45.49,\"longitude\":15.59,\"zone\":\"+01:00\",\"method\":\"classic\","
              "\"asr\":\"standard\",\"highLatitude\":\"reference\",\"times\":{\"f";
    EXPECT_EQ(classic.out.substr(0, head.size()), head);
    EXPECT_NE(classic.out.find("\"isha\":\"2013-06-21T21:20:50+01:00\"}}"), std::string::npos) << classic.out;
}

TEST(ConventionCli, TextOutputWithAConventionAndWithout)
{
    const std::string place = " day --lat 45.49 --lon 15.59 --tz 1 --date 2013-06-21";
    ToolRun plain = RunTool(kTool + place);
    EXPECT_EQ(RunTool(kTool + place + " --format text").out, plain.out);
    EXPECT_EQ(RunTool(kTool + place + " --method classic").out, plain.out);
    ToolRun mwl = RunTool(kTool + place + " --method mwl --adjust dhuhr=2");
    ASSERT_EQ(mwl.status, 0);
    EXPECT_EQ(mwl.out.compare(0, 5, "fajr "), 0);
    EXPECT_NE(mwl.out, plain.out);
    // The classic engine with the Hanafi shadow: a later afternoon, the rest as before.
    ToolRun hanafi = RunTool(kTool + place + " --asr hanafi");
    PrayerParameters p;
    FillReportPrayerParameters(45.49, 15.59, 1, &p);
    p.asrShadowFactor = 2.0;
    PrayerTimesOfDay t = {};
    ComputePrayerTimes(2013, 6, 21, &p, &t);
    char line[80];
    std::snprintf(line, sizeof line, "asr %.17g\n", t.asr);
    EXPECT_NE(hanafi.out.find(line), std::string::npos) << hanafi.out;
}

TEST(ConventionCli, RefusesBadConventionInput)
{
    const std::string place = " --lat 45 --lon 15 --tz 1 --date 2013-06-21";
    struct Case { const char* arguments; const char* mentions; } cases[] = {
        {" --method nope", "nope"}, {" --method MWL", "MWL"}, {" --asr shafii", "shafii"},
        {" --high-lat polar", "polar"}, {" --adjust fajr=abc", "fajr=abc"}, {" --adjust fajr=1.5", "fajr=1.5"},
        {" --adjust dawn=2", "dawn=2"}, {" --adjust fajr=2,fajr=3", "twice"}, {" --adjust fajr=121", "fajr=121"},
        {" --adjust ''", "--adjust"}, {" --elevation -1", "-1"}, {" --elevation 9000.5", "9000.5"},
        {" --elevation high", "high"}, {" --format xml", "xml"}, {" --method", "--method"},
        {" --method 'x\ny'", "--method 'x"}, {" --adjust 'fajr=1\n'", "--adjust 'fajr=1"},
        {" --fajr-angle 0", "--fajr-angle '0'"}, {" --fajr-angle 30.5", "--fajr-angle '30.5'"},
        {" --fajr-angle nan", "--fajr-angle 'nan'"}, {" --isha-angle -2", "--isha-angle '-2'"},
        {" --isha-interval 301", "--isha-interval '301'"}, {" --isha-interval x", "--isha-interval 'x'"},
        {" --isha-angle 17 --isha-interval 90", "--isha-angle and --isha-interval"},
        {" --rounding ceil", "--rounding 'ceil'"}, {" --shafaq red", "--shafaq 'red'"},
        {" --high-lat-latitude 66", "--high-lat-latitude '66'"}, {" --high-lat nearest", "--high-lat 'nearest'"},
    };
    for (const Case& c : cases) {
        for (const char* command : {" day", " report"}) {
            std::string arguments = std::string(command) + (command[1] == 'd' ? place : "") + c.arguments;
            ToolRun run = RunTool(kTool + arguments);
            SCOPED_TRACE(arguments);
            if (command[1] == 'r' && std::string(c.arguments).find("--format") != std::string::npos) continue;
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
    }
    EXPECT_EQ(RunTool(kTool + " day" + place + " --elevation 9000 --adjust isha=-120,fajr=120").status, 0);
}

// A custom convention: MWL with ISNA's 15 degrees is ISNA to the byte; an interval night
// is that many minutes after Maghrib; the rounding and the rules are taken by name.
TEST(ConventionCli, CustomAnglesIntervalAndRounding)
{
    const std::string place = " day --lat 40.71 --lon -74.0 --zone America/New_York --date 2026-04-09 --format json";
    ToolRun isna = RunTool(kTool + place + " --method isna");
    ToolRun custom = RunTool(kTool + place + " --method mwl --fajr-angle 15 --isha-angle 15");
    ASSERT_EQ(custom.status, 0) << custom.err;
    std::string tail = isna.out.substr(isna.out.find("\"times\""));
    EXPECT_EQ(custom.out.substr(custom.out.find("\"times\"")), tail);

    auto field = [](const std::string& out, const char* key) {
        std::smatch m;
        std::regex pattern(std::string("\"") + key + "\":\"([^\"]+)\"");
        return std::regex_search(out, m, pattern) ? m[1].str() : std::string();
    };
    ToolRun interval = RunTool(kTool + place + " --method mwl --isha-interval 75");
    ASSERT_EQ(interval.status, 0) << interval.err;
    EXPECT_NEAR(SecondsOf(field(interval.out, "isha"), 9) - SecondsOf(field(interval.out, "maghrib"), 9), 75 * 60, 0.5);
    for (const char* rounding : {"nearest", "up", "down"}) {
        ToolRun run = RunTool(kTool + place + " --method mwl --rounding " + rounding);
        EXPECT_EQ(run.status, 0) << rounding;
        EXPECT_NE(run.out.find(":00-04:00\""), std::string::npos) << run.out;
    }
    for (const char* rule : {"seasonal", "nearest-latitude", "nearest-day"}) {
        ToolRun run = RunTool(kTool + " day --lat 59.91 --lon 10.75 --tz 2 --date 2026-06-21 --format json --method mwl"
                              " --high-lat " + rule + " --high-lat-latitude 48.5 --shafaq ahmer");
        EXPECT_EQ(run.status, 0) << rule << run.err;
        EXPECT_NE(run.out.find(std::string("\"highLatitude\":\"") + rule + "\""), std::string::npos) << run.out;
        EXPECT_NE(field(run.out, "fajr"), "") << rule;
    }
}

// The report by a convention: the classic one named outright is today's report; another
// keeps the layout with its own times.
TEST(ConventionCli, ReportByConvention)
{
    const std::string place = " report --lat 21.42 --lon 39.83 --tz 3 --year 2026 --month 2";
    ToolRun plain = RunTool(kTool + place);
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(RunTool(kTool + place + " --method classic --high-lat reference").out, plain.out);
    ToolRun makkah = RunTool(kTool + place + " --method makkah");
    ASSERT_EQ(makkah.status, 0);
    ASSERT_EQ(makkah.out.size(), plain.out.size());
    EXPECT_NE(makkah.out, plain.out);
    size_t header = plain.out.find("\r\n 1   ");
    EXPECT_EQ(makkah.out.substr(0, header), plain.out.substr(0, header));
    // 18 February 2026 is 1 Ramadan 1447: Isha two hours after Maghrib from that day on.
    size_t line17 = makkah.out.find("\r\n17   ") + 2, line18 = makkah.out.find("\r\n18   ") + 2;
    auto minutes = [&](size_t line, int field) {
        int h = 0, m = 0;
        std::sscanf(makkah.out.c_str() + line + 14 + 10 * field, "%d:%d", &h, &m);
        return h * 60 + m;
    };
    EXPECT_NEAR(minutes(line17, 5) - minutes(line17, 4), 90, 1);
    EXPECT_NEAR(minutes(line18, 5) - minutes(line18, 4), 120, 1);
}

// The help names the options and every method the engine has.
TEST(ConventionCli, HelpNamesEveryMethod)
{
    ToolRun help = RunTool(kTool + " --help");
    ASSERT_EQ(help.status, 0);
    for (const char* option : {"--method NAME", "--asr standard|hanafi", "--high-lat reference|middle|seventh|angle",
                               "--adjust fajr=M,", "--elevation METRES", "--format text|json"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    size_t names = help.out.find("NAME: ");
    ASSERT_NE(names, std::string::npos);
    for (int i = 0; i < kConventionCount; ++i) {
        std::string name = std::string(kConventions[i].name) + (i + 1 < kConventionCount ? "," : " ");
        bool listed = help.out.find(" " + name, names) != std::string::npos ||
                      help.out.find("\n" + name, names) != std::string::npos;
        EXPECT_TRUE(listed) << name;
    }
}

// With --zone the object names the zone, and each time carries the offset of the clock
// in force then: London's summer and winter, India's half hour.
TEST(ConventionCli, JsonOnAZonesClock)
{
    struct Case { const char* arguments; const char* zone; const char* offset; } cases[] = {
        {" --lat 51.5 --lon -0.13 --zone Europe/London --date 2026-07-01", "Europe/London", "+01:00\""},
        {" --lat 51.5 --lon -0.13 --zone Europe/London --date 2026-12-01", "Europe/London", "+00:00\""},
        {" --lat 28.61 --lon 77.21 --zone Asia/Kolkata --date 2026-12-01", "Asia/Kolkata", "+05:30\""},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(kTool + " day" + c.arguments + " --method karachi --asr hanafi --format json");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(std::string("\"zone\":\"") + c.zone + "\""), std::string::npos) << run.out;
        size_t times = run.out.find("\"times\":{");
        ASSERT_NE(times, std::string::npos);
        int found = 0;
        for (size_t at = run.out.find(c.offset, times); at != std::string::npos; at = run.out.find(c.offset, at + 1))
            ++found;
        EXPECT_EQ(found, 6) << run.out;
    }
    // The same day on the zone's clock and on its offset typed: the same times.
    ToolRun zone = RunTool(kTool + " day --lat 51.5 --lon -0.13 --zone Europe/London --date 2026-07-01 --method mwl");
    ToolRun offset = RunTool(kTool + " day --lat 51.5 --lon -0.13 --tz 1 --date 2026-07-01 --method mwl");
    EXPECT_EQ(zone.out, offset.out);
}

// One writer of a day: `day --format json` is the timetable's object for that day byte
// for byte, on a plain offset ("+03:00", no "UTC") and on a zone's clock across a
// change; each time is the text's hours with the fraction of a second cut, as the
// report cuts its minutes (04:54:20.6 is 04:54:20, in the minute the report shows).
TEST(ConventionCli, DayJsonIsTheTimetablesDayWithTheSecondsCut)
{
    struct Case { const char* place; const char* date; int row; } cases[] = {
        {" --lat 21.4 --lon 39.8 --tz 3", "2024-03-31", 31},
        {" --lat 51.5 --lon -0.13 --zone Europe/London --method mwl", "2024-10-27", 27},
    };
    for (const Case& c : cases) {
        ToolRun day = RunTool(kTool + " day" + c.place + " --date " + c.date + " --format json");
        ASSERT_EQ(day.status, 0) << day.err;
        std::string month = std::string(c.date).substr(0, 7);
        ToolRun table = RunTool(kTool + " timetable" + c.place + " --year " + month.substr(0, 4) + " --month " +
                                month.substr(5) + " --format json");
        ASSERT_EQ(table.status, 0) << table.err;
        std::vector<std::string> rows;
        for (size_t at = 0, end; (end = table.out.find('\n', at)) != std::string::npos; at = end + 1)
            rows.push_back(table.out.substr(at, end - at));
        ASSERT_GT(rows.size(), (size_t)c.row);
        std::string row = rows[c.row];
        if (!row.empty() && row.back() == ',') row.pop_back();
        EXPECT_EQ(day.out, row + "\n") << c.place;
    }
    ToolRun text = RunTool(kTool + " day --lat 21.4 --lon 39.8 --tz 3 --date 2024-03-31");
    ToolRun json = RunTool(kTool + " day --lat 21.4 --lon 39.8 --tz 3 --date 2024-03-31 --format json");
    const char* keys[] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};
    std::istringstream lines(text.out);
    for (const char* key : keys) {
        std::string name;
        double hours;
        ASSERT_TRUE(lines >> name >> hours);
        long seconds = (long)std::floor(hours * 3600.0);
        char expected[64];
        std::snprintf(expected, sizeof expected, "\"%s\":\"2024-03-31T%02ld:%02ld:%02ld+03:00\"", key, seconds / 3600,
                      seconds / 60 % 60, seconds % 60);
        EXPECT_NE(json.out.find(expected), std::string::npos) << expected << " in " << json.out;
    }
    EXPECT_NE(json.out.find("\"zone\":\"+03:00\""), std::string::npos) << json.out;
}
