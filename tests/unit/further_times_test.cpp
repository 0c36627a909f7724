// links: dovenar_report engine common
// The further times of the day against an independent sun (reference_prayer_times.h:
// Meeus's sun at every moment, bisection on the altitude): Imsak, the middle and last
// third of the night, Ishraq and the three windows, within 30 seconds; across a clock
// change; where the sun does not set; and dovenar-cli day --extra.
#include "common/time_zone.h"
#include "dovenar/report/further_day_times.h"
#include "engine/gregorian_calendar.h"
#include "reference_prayer_times.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

const double kThirtySeconds = 30.0 / 3600.0;
const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

void DaysOf(double latitude, double longitude, const TimesClock& clock, const ConventionChoice* convention, int y,
            int m, int d, DayTimes* today, DayTimes* tomorrow)
{
    ComputeDayTimes(latitude, longitude, clock, convention, y, m, d, 0, today);
    int ny = y, nm = m, nd = d + 1;
    NormalizeGregorianDate(&ny, &nm, &nd);
    ComputeDayTimes(latitude, longitude, clock, convention, ny, nm, nd, 0, tomorrow);
}

ConventionChoice Convention(const char* name)
{
    ConventionChoice choice;
    SetDefaultConventionChoice(&choice);
    choice.convention = FindConvention(name);
    return choice;
}

struct Case {
    const char* method;
    double latitude, longitude, zone;
    int y, m, d;
    double fajrDepression;   // the convention's, for a night that runs to Fajr
};

// Places from the equator to 60 degrees, both hemispheres, summer and winter, on fixed offsets.
const Case kCases[] = {
    {"mwl", 51.5, -0.1, 0, 2024, 1, 15, 18},      {"mwl", 51.5, -0.1, 1, 2024, 7, 2, 18},
    {"makkah", 21.42, 39.83, 3, 2024, 3, 20, 18.5}, {"isna", 40.7, -74.0, -4, 2025, 9, 1, 15},
    {"karachi", -6.2, 106.8, 7, 2026, 2, 10, 18}, {"egypt", -33.9, 18.4, 2, 2024, 12, 21, 19.5},
    {"tehran", 35.7, 51.4, 3.5, 2024, 6, 10, 17.7}, {"jafari", 34.64, 50.88, 3.5, 2025, 1, 5, 16},
    {"mwl", 59.9, 10.75, 1, 2024, 3, 1, 18},       {"turkey", 41.0, 29.0, 3, 2024, 10, 30, 18},
};

TEST(FurtherTimes, AgreeWithTheReferenceSun)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.latitude << " " << c.y << "-" << c.m << "-" << c.d);
        ConventionChoice choice = Convention(c.method);
        TimesClock clock = {-1, (std::int32_t)std::lround(c.zone * 60)};
        DayTimes today, tomorrow;
        DaysOf(c.latitude, c.longitude, clock, &choice, c.y, c.m, c.d, &today, &tomorrow);
        FurtherTimesRules rules;
        SetDefaultFurtherTimesRules(choice.convention, &rules);
        FurtherDayTimes further;
        ComputeFurtherDayTimes(c.latitude, c.longitude, clock, &rules, today, tomorrow, &further);

        reference::Day day(c.y, c.m, c.d, c.latitude, c.longitude, c.zone);
        int ny = c.y, nm = c.m, nd = c.d + 1;
        NormalizeGregorianDate(&ny, &nm, &nd);
        reference::Day next(ny, nm, nd, c.latitude, c.longitude, c.zone);
        double sunset = day.AtAltitude(-0.8333, 1);
        bool toFajr = std::strcmp(c.method, "tehran") == 0 || std::strcmp(c.method, "jafari") == 0;
        double nightEnd = 24.0 + (toFajr ? next.AtAltitude(-c.fajrDepression, -1) : next.AtAltitude(-0.8333, -1));
        double ishraq = day.AtAltitude(4.5, -1), yellowing = day.AtAltitude(4.5, 1);

        EXPECT_NEAR(further.times[kFurtherImsak], today.times[0] - 10.0 / 60.0, 1e-9);
        EXPECT_NEAR(further.times[kFurtherMidnight], (sunset + nightEnd) / 2, kThirtySeconds);
        EXPECT_NEAR(further.times[kFurtherLastThird], sunset + (nightEnd - sunset) * 2 / 3, kThirtySeconds);
        EXPECT_NEAR(further.times[kFurtherIshraq], ishraq, kThirtySeconds);
        EXPECT_NEAR(further.times[kFurtherSunriseWindowStart], day.AtAltitude(-0.8333, -1), kThirtySeconds);
        EXPECT_NEAR(further.times[kFurtherSunriseWindowEnd], ishraq, kThirtySeconds);
        EXPECT_NEAR(further.times[kFurtherZawalWindowStart], today.times[2] - 10.0 / 60.0, 1e-9);
        EXPECT_NEAR(further.times[kFurtherZawalWindowEnd], today.times[2], 1e-9);
        EXPECT_NEAR(further.times[kFurtherSunsetWindowStart], yellowing, kThirtySeconds);
        EXPECT_NEAR(further.times[kFurtherSunsetWindowEnd], sunset, kThirtySeconds);
        for (int i = 0; i < kFurtherTimeCount; ++i) EXPECT_EQ(further.offsetMinutes[i], clock.offsetMinutes);
    }
}

// The rules as set: Imsak 20 minutes, Ishraq at 6 degrees, zawal 5 minutes, yellowing at 8.
TEST(FurtherTimes, FollowTheRulesGiven)
{
    ConventionChoice choice = Convention("mwl");
    TimesClock clock = {-1, 60};
    DayTimes today, tomorrow;
    DaysOf(45.8, 16.0, clock, &choice, 2024, 5, 5, &today, &tomorrow);
    FurtherTimesRules rules = {20.0, 6.0, 5.0, 8.0, true};
    FurtherDayTimes further;
    ComputeFurtherDayTimes(45.8, 16.0, clock, &rules, today, tomorrow, &further);
    reference::Day day(2024, 5, 5, 45.8, 16.0, 1.0);
    EXPECT_NEAR(further.times[kFurtherImsak], today.times[0] - 20.0 / 60.0, 1e-9);
    EXPECT_NEAR(further.times[kFurtherIshraq], day.AtAltitude(6.0, -1), kThirtySeconds);
    EXPECT_NEAR(further.times[kFurtherZawalWindowStart], today.times[2] - 5.0 / 60.0, 1e-9);
    EXPECT_NEAR(further.times[kFurtherSunsetWindowStart], day.AtAltitude(8.0, 1), kThirtySeconds);
    // The night to Fajr, as asked: from the sun's setting (not the method's Maghrib, which
    // is rounded up to its minute) to the next Fajr shown.
    EXPECT_NEAR(further.times[kFurtherMidnight], (day.AtAltitude(-0.8333, 1) + 24.0 + tomorrow.times[0]) / 2,
                kThirtySeconds);
}

// London's night of 30 to 31 March 2024: the clocks go forward at 01:00 GMT. Midnight
// falls before the change, on GMT; the last third after it, on BST.
TEST(FurtherTimes, TheNightAcrossAClockChange)
{
    int london = FindZone("Europe/London");
    ASSERT_GE(london, 0);
    TimesClock clock = {london, 0};
    ConventionChoice choice = Convention("mwl");
    DayTimes today, tomorrow;
    DaysOf(51.5, -0.1, clock, &choice, 2024, 3, 30, &today, &tomorrow);
    FurtherTimesRules rules;
    SetDefaultFurtherTimesRules(choice.convention, &rules);
    FurtherDayTimes further;
    ComputeFurtherDayTimes(51.5, -0.1, clock, &rules, today, tomorrow, &further);
    reference::Day day(2024, 3, 30, 51.5, -0.1, 0.0), next(2024, 3, 31, 51.5, -0.1, 0.0);
    double sunset = day.AtAltitude(-0.8333, 1), sunrise = 24.0 + next.AtAltitude(-0.8333, -1);   // both GMT
    EXPECT_NEAR(further.times[kFurtherMidnight], (sunset + sunrise) / 2, kThirtySeconds);
    EXPECT_EQ(further.offsetMinutes[kFurtherMidnight], 0);
    EXPECT_NEAR(further.times[kFurtherLastThird], sunset + (sunrise - sunset) * 2 / 3 + 1.0, kThirtySeconds);
    EXPECT_EQ(further.offsetMinutes[kFurtherLastThird], 60);
    std::int64_t instant;
    ASSERT_TRUE(FurtherTimeInstant(today, further, kFurtherLastThird, &instant));
    // 2024-03-30 00:00 UTC is 1711756800.
    EXPECT_NEAR((double)(instant - 1711756800) / 3600.0, sunset + (sunrise - sunset) * 2 / 3, kThirtySeconds);
}

// Tromso in June: the sun neither sets nor rises, so there is no night, no Ishraq and no
// windows at its ends; the zawal stays.
TEST(FurtherTimes, WhereTheSunDoesNotSet)
{
    ConventionChoice choice = Convention("mwl");
    TimesClock clock = {-1, 120};
    DayTimes today, tomorrow;
    DaysOf(69.65, 18.96, clock, &choice, 2024, 6, 21, &today, &tomorrow);
    FurtherTimesRules rules;
    SetDefaultFurtherTimesRules(choice.convention, &rules);
    FurtherDayTimes further;
    ComputeFurtherDayTimes(69.65, 18.96, clock, &rules, today, tomorrow, &further);
    for (int slot : {kFurtherMidnight, kFurtherLastThird, kFurtherIshraq, kFurtherSunriseWindowStart,
                     kFurtherSunriseWindowEnd, kFurtherSunsetWindowStart, kFurtherSunsetWindowEnd})
        EXPECT_TRUE(std::isnan(further.times[slot])) << kFurtherSlotKeys[slot];
    EXPECT_TRUE(std::isfinite(further.times[kFurtherZawalWindowStart]));
    std::int64_t instant;
    EXPECT_FALSE(FurtherTimeInstant(today, further, kFurtherMidnight, &instant));
}

// Without a convention the times are classic's, and so are the further ones: the night
// and the windows from the sun's own rising and setting, not from classic's sunrise and
// Maghrib (London, 30 March 2024: Maghrib 18:30:46, the sun sets at 18:31:05), within
// ten seconds of the reference sun; and dovenar-cli day --extra gives the same with and
// without --method classic.
TEST(FurtherTimes, WithoutAConventionAsClassic)
{
    const double kTenSeconds = 10.0 / 3600.0;
    struct Place {
        double latitude, longitude, zone;
        int y, m, d;
    };
    const Place places[] = {{51.5, -0.1, 0, 2024, 3, 30}, {45.49, 15.59, 1, 2024, 3, 20},
                            {-33.9, 18.4, 2, 2024, 12, 21}, {-6.2, 106.8, 7, 2026, 2, 10},
                            {59.9, 10.75, 1, 2024, 6, 1}};
    ConventionChoice classic = Convention("classic");
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << p.latitude << " " << p.y << "-" << p.m << "-" << p.d);
        TimesClock clock = {-1, (std::int32_t)std::lround(p.zone * 60)};
        DayTimes today, tomorrow;
        DaysOf(p.latitude, p.longitude, clock, nullptr, p.y, p.m, p.d, &today, &tomorrow);
        FurtherTimesRules rules;
        SetDefaultFurtherTimesRules(nullptr, &rules);
        FurtherDayTimes plain;
        ComputeFurtherDayTimes(p.latitude, p.longitude, clock, &rules, today, tomorrow, &plain);

        reference::Day day(p.y, p.m, p.d, p.latitude, p.longitude, p.zone);
        int ny = p.y, nm = p.m, nd = p.d + 1;
        NormalizeGregorianDate(&ny, &nm, &nd);
        reference::Day next(ny, nm, nd, p.latitude, p.longitude, p.zone);
        double sunrise = day.AtAltitude(-0.8333, -1), sunset = day.AtAltitude(-0.8333, 1);
        double nextSunrise = 24.0 + next.AtAltitude(-0.8333, -1);
        EXPECT_NEAR(plain.times[kFurtherSunriseWindowStart], sunrise, kTenSeconds);
        EXPECT_NEAR(plain.times[kFurtherSunsetWindowEnd], sunset, kTenSeconds);
        EXPECT_NEAR(plain.times[kFurtherMidnight], (sunset + nextSunrise) / 2, kTenSeconds);
        EXPECT_NEAR(plain.times[kFurtherLastThird], sunset + (nextSunrise - sunset) * 2 / 3, kTenSeconds);

        DayTimes classicToday, classicTomorrow;
        DaysOf(p.latitude, p.longitude, clock, &classic, p.y, p.m, p.d, &classicToday, &classicTomorrow);
        FurtherTimesRules classicRules;
        SetDefaultFurtherTimesRules(classic.convention, &classicRules);
        FurtherDayTimes named;
        ComputeFurtherDayTimes(p.latitude, p.longitude, clock, &classicRules, classicToday, classicTomorrow, &named);
        for (int i = 0; i < kFurtherTimeCount; ++i) EXPECT_EQ(plain.times[i], named.times[i]) << kFurtherSlotKeys[i];
    }
    const std::string london = kTool + " day --lat 51.5 --lon -0.1 --date 2024-03-30 --zone Europe/London --extra";
    for (const char* format : {"", " --format json"}) {
        ToolRun plain = RunTool(london + format), named = RunTool(london + format + " --method classic");
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(plain.out, named.out);
    }
}

TEST(FurtherTimesCommand, DayExtraInTextAndJson)
{
    const std::string place = kTool + " day --lat 35.7 --lon 51.4 --tz 3.5 --date 2024-06-10 --method tehran";
    ToolRun plain = RunTool(place);
    ToolRun text = RunTool(place + " --extra");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.compare(0, plain.out.size(), plain.out), 0);   // the nine lines stay as they were
    std::string added = text.out.substr(plain.out.size());
    int lines = 0;
    for (char ch : added) lines += ch == '\n';
    EXPECT_EQ(lines, kFurtherTimeCount);
    EXPECT_EQ(added.compare(0, 6, "imsak "), 0) << added;
    EXPECT_NE(added.find("\nforbiddenSunsetEnd "), std::string::npos) << added;

    // In JSON the further times are members of "times"; Imsak ten minutes before Fajr
    // (03:02:11 by this convention, as the text lines say).
    ToolRun json = RunTool(place + " --extra --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    for (const char* key : {"\"imsak\":\"2024-06-10T", "\"midnight\":\"", "\"lastThird\":\"2024-06-11T00:",
                            "\"ishraq\":\"2024-06-10T05:", "\"forbiddenSunrise\":{\"start\":\"2024-06-10T04:",
                            "\"forbiddenZawal\":{\"start\":", "\"forbiddenSunset\":{\"start\":\"2024-06-10T18:"})
        EXPECT_NE(json.out.find(key), std::string::npos) << key << " in " << json.out;
    EXPECT_EQ(json.out.substr(json.out.size() - 3), "}}\n");
    ToolRun imsak = RunTool(place + " --extra --imsak 15");
    EXPECT_EQ(imsak.status, 0);
    double tenBefore = std::strtod(added.c_str() + 6, nullptr);
    std::string later = imsak.out.substr(plain.out.size());
    EXPECT_NEAR(std::strtod(later.c_str() + 6, nullptr), tenBefore - 5.0 / 60.0, 1e-9);
}

TEST(FurtherTimesCommand, RefusesBadRules)
{
    const std::string place = kTool + " day --lat 35.7 --lon 51.4 --tz 3.5 --date 2024-06-10";
    for (const char* words : {" --imsak 10", " --extra --imsak -1", " --extra --ishraq 91", " --extra --zawal x",
                              " --extra --yellowing nan", " --extra=1"}) {
        ToolRun run = RunTool(place + words);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_EQ(run.out, "") << words;
        EXPECT_EQ(run.err.compare(0, 16, "dovenar-cli day:"), 0) << words << ": " << run.err;
    }
}

}  // namespace
