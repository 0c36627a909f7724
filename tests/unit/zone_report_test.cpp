// links: dovenar_report dovenar_shell engine common
// The monthly report on a zone's clock: each day on the offset of its local noon, a
// time past that day's clock change on the other offset, and a fixed offset (whole hours
// or with minutes) held all month; and dovenar-cli's zone options over it.
#include "common/time_zone.h"
#include "dovenar/report/monthly_report.h"

#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

std::string FixedReport(double hours, double longitude, double latitude, int year, int month)
{
    static ReportText text;
    EXPECT_TRUE(FormatMonthlyReport(&text, hours, longitude, latitude, year, month));
    return std::string(text.bytes, text.length);
}

std::string ZoneReport(const char* zone, std::int32_t offsetMinutes, double longitude, double latitude, int year,
                       int month)
{
    static ReportText text;
    EXPECT_TRUE(FormatMonthlyReportInZone(&text, zone ? FindZone(zone) : -1, offsetMinutes, longitude, latitude, year,
                                          month));
    return std::string(text.bytes, text.length);
}

// Line of day d (the header takes five lines, each line ends in CR LF).
std::string DayLine(const std::string& report, int day)
{
    std::size_t at = 0;
    for (int line = 0; line < 5 + day - 1; ++line) at = report.find("\r\n", at) + 2;
    return report.substr(at, report.find("\r\n", at) - at);
}

}  // namespace

TEST(ZoneReport, FixedOffsetsHoldAllMonth)
{
    // Whole hours give the bytes of the report as it always was; minutes give the report
    // of the same offset in decimal hours.
    EXPECT_EQ(ZoneReport(nullptr, 60, 15.59, 45.49, 2013, 6), FixedReport(1.0, 15.59, 45.49, 2013, 6));
    EXPECT_EQ(ZoneReport(nullptr, -180, -58.4, -34.6, 2024, 10), FixedReport(-3.0, -58.4, -34.6, 2024, 10));
    EXPECT_EQ(ZoneReport(nullptr, 330, 77.21, 28.61, 2024, 3), FixedReport(5.5, 77.21, 28.61, 2024, 3));
    // An unknown zone index is the fixed offset.
    static ReportText text;
    ASSERT_TRUE(FormatMonthlyReportInZone(&text, 100000, 60, 15.59, 45.49, 2013, 6));
    EXPECT_EQ(std::string(text.bytes, text.length), FixedReport(1.0, 15.59, 45.49, 2013, 6));
}

TEST(ZoneReport, EachDayOnTheClockOfItsNoon)
{
    // London, March 2024: GMT until the 30th, summer time (+1) from the 31st, whose
    // times all come after the change at 01:00 GMT.
    std::string london = ZoneReport("Europe/London", 0, -0.13, 51.51, 2024, 3);
    std::string gmt = FixedReport(0.0, -0.13, 51.51, 2024, 3), bst = FixedReport(1.0, -0.13, 51.51, 2024, 3);
    for (int day = 1; day <= 30; ++day) EXPECT_EQ(DayLine(london, day), DayLine(gmt, day)) << day;
    EXPECT_EQ(DayLine(london, 31), DayLine(bst, 31));
    EXPECT_NE(DayLine(london, 31), DayLine(gmt, 31));
    EXPECT_EQ(london.substr(0, london.find("\r\n")), gmt.substr(0, gmt.find("\r\n")));

    // Zagreb, October 2024: +2 until the 26th, +1 from the 27th.
    std::string zagreb = ZoneReport("Europe/Zagreb", 0, 15.98, 45.81, 2024, 10);
    std::string cest = FixedReport(2.0, 15.98, 45.81, 2024, 10), cet = FixedReport(1.0, 15.98, 45.81, 2024, 10);
    for (int day = 1; day <= 26; ++day) EXPECT_EQ(DayLine(zagreb, day), DayLine(cest, day)) << day;
    for (int day = 27; day <= 31; ++day) EXPECT_EQ(DayLine(zagreb, day), DayLine(cet, day)) << day;

    // New Delhi in a zone: the +5:30 report; Adelaide in January: +10:30 all month.
    EXPECT_EQ(ZoneReport("Asia/Kolkata", 0, 77.21, 28.61, 2024, 6), FixedReport(5.5, 77.21, 28.61, 2024, 6));
    EXPECT_EQ(ZoneReport("Australia/Adelaide", 0, 138.6, -34.93, 2024, 1), FixedReport(10.5, 138.6, -34.93, 2024, 1));
}

TEST(ZoneReport, TimesPastTheDaysClockChange)
{
    // London, 2024-03-31, computed on +1 (noon's offset); the change is at 01:00 GMT.
    int london = FindZone("Europe/London");
    const struct {
        double onNoonClock, inForce;
    } cases[] = {
        {0.5, -0.5},  // 23:30 GMT the evening before
        {1.5, 0.5},   // 00:30 GMT, before the change
        {2.0, 2.0},   // 01:00 GMT: the change itself, summer time
        {3.0, 3.0},
        {23.0, 23.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(OnZoneClockInForce(london, 2024, 3, 31, 1.0, c.onNoonClock), c.inForce) << c.onNoonClock;
    // 2024-10-27, computed on +0; the change is at 01:00 GMT (02:00 summer time).
    EXPECT_DOUBLE_EQ(OnZoneClockInForce(london, 2024, 10, 27, 0.0, 0.75), 1.75);
    EXPECT_DOUBLE_EQ(OnZoneClockInForce(london, 2024, 10, 27, 0.0, 1.0), 1.0);
    // Markers and times that are not numbers stay as they are.
    EXPECT_EQ(OnZoneClockInForce(london, 2024, 3, 31, 1.0, 10000000.0), 10000000.0);
    EXPECT_DOUBLE_EQ(ZoneDayOffsetHours(FindZone("Asia/Kathmandu"), 2024, 1, 1), 5.75);
}

TEST(ZoneCommands, ReportAndDayWithAZone)
{
    ToolRun run = RunTool(kTool + " report --lat 51.51 --lon -0.13 --zone Europe/London --year 2024 --month 3");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ZoneReport("Europe/London", 0, -0.13, 51.51, 2024, 3));
    run = RunTool(kTool + " report --lat 28.61 --lon 77.21 --tz 5:30 --year 2024 --month 6");
    EXPECT_EQ(run.out, FixedReport(5.5, 77.21, 28.61, 2024, 6));
    run = RunTool(kTool + " report --lat 28.61 --lon 77.21 --zone Asia/Calcutta --year 2024 --month 6");
    EXPECT_EQ(run.out, FixedReport(5.5, 77.21, 28.61, 2024, 6));

    ToolRun byZone = RunTool(kTool + " day --lat 28.61 --lon 77.21 --zone Asia/Kolkata --date 2024-06-21");
    ToolRun byOffset = RunTool(kTool + " day --lat 28.61 --lon 77.21 --tz +05:30 --date 2024-06-21");
    EXPECT_EQ(byZone.status, 0) << byZone.err;
    EXPECT_EQ(byZone.out, byOffset.out);
    EXPECT_EQ(byOffset.out, RunTool(kTool + " day --lat 28.61 --lon 77.21 --tz 5.5 --date 2024-06-21").out);
    ToolRun summer = RunTool(kTool + " day --lat 51.51 --lon -0.13 --zone Europe/London --date 2024-06-21");
    EXPECT_EQ(summer.out, RunTool(kTool + " day --lat 51.51 --lon -0.13 --tz 1 --date 2024-06-21").out);
}

TEST(ZoneCommands, OffsetOfADay)
{
    const struct {
        const char* arguments;
        const char* line;
    } cases[] = {
        {"Asia/Kolkata --date 2024-06-01", "+05:30 standard\n"},
        {"Asia/Calcutta --date 2024-06-01", "+05:30 standard\n"},
        {"Asia/Kathmandu --date 2024-06-01", "+05:45 standard\n"},
        {"Europe/London --date 2024-03-30", "+00:00 standard\n"},
        {"Europe/London --date 2024-03-31", "+01:00 daylight\n"},
        {"America/St_Johns --date 2024-07-01", "-02:30 daylight\n"},
        {"America/St_Johns --date 2024-12-01", "-03:30 standard\n"},
        {"Pacific/Chatham --date 2024-01-15", "+13:45 daylight\n"},
        {"Australia/Lord_Howe --date 2024-01-15", "+11:00 daylight\n"},
        {"Asia/Tehran --date 2023-06-21", "+03:30 standard\n"},
    };
    for (const auto& c : cases) {
        ToolRun run = RunTool(kTool + " zone " + c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.line) << c.arguments;
    }
}

TEST(ZoneCommands, ZoneNames)
{
    ToolRun run = RunTool(kTool + " zones");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> names;
    for (std::size_t at = 0; at < run.out.size();) {
        std::size_t end = run.out.find('\n', at);
        names.push_back(run.out.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(names.size(), static_cast<std::size_t>(ZoneCount()));
    EXPECT_EQ(names.front(), "Africa/Abidjan");
    EXPECT_NE(run.out.find("\nAsia/Kolkata\n"), std::string::npos);
    EXPECT_EQ(run.out.find("\nAsia/Calcutta\n"), std::string::npos);  // an old name, no zone of its own
}

TEST(ZoneCommands, BadInputNamesTheArgument)
{
    const struct {
        const char* arguments;
        const char* mentions;
    } cases[] = {
        {"zone Asia/Nowhere --date 2024-01-01", "Asia/Nowhere"},
        {"zone Europe/London --date 2024-02-30", "2024-02-30"},
        {"zone Europe/London", "--date"},
        {"zone", "ZONE"},
        {"zones extra", "extra"},
        {"day --lat 45 --lon 15 --tz 5:75 --date 2024-01-01", "5:75"},
        {"day --lat 45 --lon 15 --tz +15:00 --date 2024-01-01", "+15:00"},
        {"day --lat 45 --lon 15 --tz abc --date 2024-01-01", "abc"},
        {"day --lat 45 --lon 15 --zone Mars/Olympus --date 2024-01-01", "Mars/Olympus"},
        {"day --lat 45 --lon 15 --tz 1 --zone Europe/Zagreb --date 2024-01-01", "--zone"},
        {"report --lat 45 --lon 15 --zone europe/zagreb --year 2024 --month 1", "europe/zagreb"},
        {"report --lat 45 --lon 15 --tz 5:75 --year 2024 --month 1", "5:75"},
        {"report --lat 45 --lon 15 --zone Europe/Zagreb --year 2024", "--month"},
    };
    for (const auto& c : cases) {
        ToolRun run = RunTool(kTool + " " + c.arguments);
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}
