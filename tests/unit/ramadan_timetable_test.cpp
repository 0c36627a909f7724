// links: dovenar_report engine common
// The Ramadan timetable: the days of Ramadan 1445 and 1447 as the Umm al-Qura table has
// them, moved by each Hijri adjustment; Imsak, the odd nights and Eid al-Fitr; the
// command's year forms and refusals.
#include "dovenar/report/ramadan_times.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

// Published Umm al-Qura dates: 1 Ramadan 1445 = Monday 11 March 2024, Eid al-Fitr
// Wednesday 10 April 2024 (30 days); 1 Ramadan 1447 = Wednesday 18 February 2026, Eid
// al-Fitr Friday 20 March 2026 (30 days).
const struct {
    int hijriYear, y, m, d, weekday, fastDays, eidY, eidM, eidD;
} kRamadans[] = {
    {1445, 2024, 3, 11, 1, 30, 2024, 4, 10},
    {1447, 2026, 2, 18, 3, 30, 2026, 3, 20},
};

TEST(RamadanTimetable, DaysOfTheTableWithEachAdjustment)
{
    for (const auto& r : kRamadans) {
        for (int adjust = -2; adjust <= 2; ++adjust) {
            SCOPED_TRACE(testing::Message() << r.hijriYear << " adjust " << adjust);
            RamadanTimes ramadan;
            FurtherTimesRules rules;
            SetDefaultFurtherTimesRules(nullptr, &rules);
            TimesClock clock = {-1, 0};
            ASSERT_TRUE(ComputeRamadanTimes(51.5, -0.1, clock, nullptr, &rules, r.hijriYear, adjust, &ramadan));
            EXPECT_EQ(ramadan.fastDays, r.fastDays);
            ASSERT_EQ(ramadan.rows.dayCount, r.fastDays + 1);
            // An adjustment of k shows a civil day the table's date of k days later: the
            // month begins k days before the table's first day.
            for (int i = 0; i < ramadan.rows.dayCount; ++i) {
                const DayTimes& day = ramadan.rows.days[i];
                int y = r.y, m = r.m, d = r.d + i - adjust;
                NormalizeGregorianDate(&y, &m, &d);
                EXPECT_EQ(day.year * 10000 + day.month * 100 + day.day, y * 10000 + m * 100 + d) << i;
                EXPECT_EQ(day.weekday, ((r.weekday + i - adjust) % 7 + 7) % 7) << i;
                int hy, hm, hd, weekday;
                int ty = day.year, tm = day.month, td = day.day + adjust;
                NormalizeGregorianDate(&ty, &tm, &td);
                ASSERT_EQ(GregorianToHijri(ty, tm, td, &hy, &hm, &hd, &weekday), 0);
                bool eid = i == ramadan.fastDays;
                EXPECT_EQ(hy, r.hijriYear);
                EXPECT_EQ(hm, eid ? 10 : 9);
                EXPECT_EQ(hd, eid ? 1 : i + 1);
                EXPECT_EQ(day.hijriMonth, hm);
                EXPECT_EQ(day.hijriDay, hd);
            }
            const DayTimes& eid = ramadan.rows.days[ramadan.fastDays];
            int y = r.eidY, m = r.eidM, d = r.eidD - adjust;
            NormalizeGregorianDate(&y, &m, &d);
            EXPECT_EQ(eid.year * 10000 + eid.month * 100 + eid.day, y * 10000 + m * 100 + d);
        }
    }
}

// The view page prints the Ramadan to come, or the one under way.
TEST(RamadanTimetable, TheUpcomingOne)
{
    const struct {
        int y, m, d, adjust, hijriYear;
    } cases[] = {
        {2024, 1, 1, 0, 1445},  {2024, 3, 11, 0, 1445}, {2024, 4, 9, 0, 1445}, {2024, 4, 10, 0, 1446},
        {2024, 4, 9, -1, 1445}, {2024, 4, 9, 1, 1446},  {2025, 12, 31, 0, 1447},
    };
    for (const auto& c : cases) {
        int hijriYear = 0;
        EXPECT_TRUE(UpcomingRamadanYear(c.y, c.m, c.d, c.adjust, &hijriYear));
        EXPECT_EQ(hijriYear, c.hijriYear) << c.y << "-" << c.m << "-" << c.d << " adjust " << c.adjust;
    }
    int hijriYear;
    EXPECT_FALSE(UpcomingRamadanYear(2175, 1, 1, 0, &hijriYear));
}

TEST(RamadanTimetable, ImsakOddNightsAndEidInTheCsv)
{
    ToolRun run = RunTool(kTool + " timetable --lat 21.42 --lon 39.83 --tz 3 --ramadan 1445 --format csv");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < run.out.size()) {
        size_t end = run.out.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(run.out.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 32u);   // the header, 30 days, Eid
    EXPECT_EQ(lines[0], "hijri_date,date,weekday,imsak,fajr,sunrise,dhuhr,asr,maghrib,isha,note");
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int hijriDay = std::atoi(line.c_str() + 8);
        // imsak (column 4) is ten minutes before fajr (column 5)
        size_t imsakAt = 0;
        for (int comma = 0; comma < 3; ++comma) imsakAt = line.find(',', imsakAt) + 1;
        std::string imsak = line.substr(imsakAt, line.find(',', imsakAt) - imsakAt);
        std::string fajr = line.substr(imsakAt + imsak.size() + 1, 5);
        bool eid = i == lines.size() - 1;
        if (eid) {
            EXPECT_EQ(line.compare(0, 10, "1445-10-01"), 0) << line;
            EXPECT_EQ(imsak, "") << line;
            EXPECT_EQ(line.substr(line.size() - 12), ",Eid al-Fitr") << line;
            continue;
        }
        EXPECT_EQ(hijriDay, (int)i) << line;
        int fajrMinutes = std::atoi(fajr.c_str()) * 60 + std::atoi(fajr.c_str() + 3);
        int imsakMinutes = std::atoi(imsak.c_str()) * 60 + std::atoi(imsak.c_str() + 3);
        EXPECT_EQ(fajrMinutes - imsakMinutes, 10) << line;
        bool odd = hijriDay == 21 || hijriDay == 23 || hijriDay == 25 || hijriDay == 27 || hijriDay == 29;
        EXPECT_EQ(line.substr(line.size() - 10) == ",odd night", odd) << line;
    }
}

TEST(RamadanTimetable, AGregorianYearAndTheRefusals)
{
    const std::string place = kTool + " timetable --lat 51.5 --lon -0.1 --tz 0 ";
    ToolRun hijri = RunTool(place + "--ramadan 1447 --format csv");
    ToolRun gregorian = RunTool(place + "--ramadan 2026 --gregorian-year --format csv");
    EXPECT_EQ(gregorian.status, 0) << gregorian.err;
    EXPECT_EQ(hijri.out, gregorian.out);
    // 2030 has two: Ramadan 1451 from 5 January and 1452 from 26 December; the first is taken.
    ToolRun two = RunTool(place + "--ramadan 2030 --gregorian-year --format csv");
    EXPECT_EQ(two.out.compare(two.out.find("\r\n") + 2, 21, "1451-09-01,2030-01-05"), 0) << two.out.substr(0, 120);

    ToolRun imsak = RunTool(place + "--ramadan 1447 --format csv --imsak 20");
    EXPECT_EQ(imsak.status, 0) << imsak.err;
    EXPECT_NE(imsak.out, hijri.out);
    ToolRun outside = RunTool(place + "--ramadan 1601");
    EXPECT_EQ(outside.status, 2);
    ToolRun early = RunTool(place + "--ramadan 1800 --gregorian-year");
    EXPECT_EQ(early.status, 1) << early.err;
    EXPECT_EQ(early.out, "");
    for (const char* words : {"--ramadan 1445 --year 2024", "--ramadan 1445 --month 3", "--gregorian-year",
                              "--ramadan x", "--ramadan 1445 --extra", "--ramadan 1445 --format pdf",
                              "--ramadan 1445 --imsak 121", "--ramadan 1445 --ishraq 5"}) {
        ToolRun run = RunTool(place + words);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_EQ(run.out, "") << words;
        EXPECT_EQ(run.err.compare(0, 22, "dovenar-cli timetable:"), 0) << words << ": " << run.err;
    }
}

}  // namespace
