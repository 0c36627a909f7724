// links: dovenar_report engine common
// The mosque's timetable as the user types or pastes it: commas or a spreadsheet's tabs,
// blanks for the times it does not give (also left off at the end of a row), a heading,
// each day on the place's clock; and what is refused, with its line.
#include "dovenar/report/mosque_timetable.h"

#include "common/time_zone.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MosqueTimetable, CommasTabsBlanksAndTheClock)
{
    const std::string text =
        "Date\tFajr\tSunrise\tDhuhr\tAsr\tMaghrib\tIsha\r\n"
        "2026-03-27\t04:50\t06:40\t12:15\t15:40\t18:50\t20:20\r\n"
        "2026-03-28\t04:48\t\t12:15\t15:41\t18:51\t20:21\r\n"
        "2026-03-29\t05:46\t07:36\t13:14\r\n"          // the clocks went forward; the rest left off
        "2026-03-30,05:44,07:34,13:14,16:42,19:54,21:24\n"
        "\n"
        "2026-03-31,5:42,07:32,13:14,16:43,19:55,21:25\n"
        "2026-04-01, 05:40 ,07:30,13:13,16:43,19:56,21:26\n"
        "2026-04-02,05:38,07:28,13:13,16:44,19:57,\n";
    int london = FindZone("Europe/London");
    ASSERT_GE(london, 0);
    TimesClock clock = {london, 0};
    std::vector<FitDay> days;
    std::string error;
    ASSERT_TRUE(ReadMosqueTimetable(text, clock, &days, &error)) << error;
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[0].givenMinutes[0], 4 * 60 + 50);
    EXPECT_TRUE(std::isnan(days[1].givenMinutes[1]));
    EXPECT_TRUE(std::isnan(days[2].givenMinutes[3]) && std::isnan(days[2].givenMinutes[5]));
    EXPECT_EQ(days[4].givenMinutes[0], 5 * 60 + 42);
    EXPECT_EQ(days[5].givenMinutes[0], 5 * 60 + 40);
    EXPECT_TRUE(std::isnan(days[6].givenMinutes[5]));
    // Winter time up to 28 March, summer time (the clock at local noon) from 29 March.
    EXPECT_EQ(days[1].zoneHours, 0.0);
    EXPECT_EQ(days[2].zoneHours, 1.0);
    TimesClock plain = {-1, 330};
    ASSERT_TRUE(ReadMosqueTimetable(text, plain, &days, &error));
    EXPECT_EQ(days[0].zoneHours, 5.5);
}

TEST(MosqueTimetable, Refusals)
{
    std::string week;
    for (int d = 1; d <= 7; ++d) week += "2026-01-0" + std::to_string(d) + ",06:00,07:30,12:10,14:30,16:40,18:10\n";
    TimesClock clock = {-1, 0};
    std::vector<FitDay> days;
    struct Case { std::string text; const char* error; } cases[] = {
        {"2026-01-01,06:00,,,,,\n", "gives fewer than 7 days"},
        {week + "2026-01-08,24:00,,,,,\n", "line 8: the fajr time is not HH:MM or blank"},
        {week + "2026-01-08,06:00,07:3,,,,\n", "line 8: the sunrise time"},
        {week + "2026-02-29,06:00,,,,,\n", "line 8: does not begin with an existing date"},
        {"heading\n" + week + "x,06:00,,,,,\n", "line 9: does not begin"},
        {week + "2026-01-08 06:00 07:30\n", "line 8: is not DATE"},
    };
    for (const Case& k : cases) {
        std::string error;
        EXPECT_FALSE(ReadMosqueTimetable(k.text, clock, &days, &error));
        EXPECT_EQ(error.rfind(k.error, 0), 0u) << error;
    }
}
