// links: engine
// dovenar-cli fit: a timetable that a method made is that method with no difference; the
// same with a minute of noise either way is that method with adjustments of at most a
// minute; a custom convention is found again, and its last line given back to "day"
// reproduces the timetable; bad timetables are refused with one line.
#include "tool_run.h"

#include "engine/convention_times.h"
#include "engine/gregorian_calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

std::string TempFile(const char* name, const std::string& text)
{
    std::string path = std::string(DOVENAR_BINARY_DIR) + "/fit_test_" + name + ".csv";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

// "HH:MM" as a printer that cuts shows the time (the day wrapped).
std::string Clock(double hours, int shiftMinutes)
{
    long m = (long)std::floor(hours * 60.0) + shiftMinutes;
    m = ((m % 1440) + 1440) % 1440;
    char text[8];
    std::snprintf(text, sizeof text, "%02ld:%02ld", m / 60, m % 60);
    return text;
}

// A year (or `days` days) of a choice's times at a place on a fixed offset, each time
// moved by -1, 0 or +1 minutes where `noise` is set (a fixed sequence).
std::string Timetable(const ConventionChoice& c, double latitude, double longitude, double zone, int days, bool noise)
{
    std::string csv = "date,fajr,sunrise,dhuhr,asr,maghrib,isha\r\n";
    unsigned state = 7u;
    for (int n = 0; n < days; ++n) {
        int y, m, d;
        JulianDayToGregorian(GregorianToJulianDay(2026, 1, 1.0) + n, &y, &m, &d);
        PrayerTimesOfDay t = {};
        ComputeConventionTimes(y, m, d, latitude, longitude, zone, &c, &t);
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", y, m, d);
        csv += date;
        for (int i = 0; i < 6; ++i) {
            state = state * 1103515245u + 12345u;
            int shift = noise ? (int)((state >> 16) % 3) - 1 : 0;
            csv += "," + Clock((&t.fajr)[i], shift);
        }
        csv += "\r\n";
    }
    return csv;
}

std::string LastLine(const std::string& out)
{
    std::string text = out;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

ConventionChoice Method(const char* name)
{
    ConventionChoice c;
    SetDefaultConventionChoice(&c);
    c.convention = FindConvention(name);
    return c;
}

}  // namespace

TEST(FitCommand, PresetsTimetableIsThatPresetWithNoDifference)
{
    struct Case { const char* method; double latitude, longitude, zone; } cases[] = {
        {"turkey", 39.93, 32.86, 3}, {"dubai", 25.27, 55.30, 4}, {"makkah", 21.42, 39.83, 3},
        {"moonsighting", 51.5, -0.13, 0},
    };
    for (const Case& k : cases) {
        std::string path = TempFile(k.method, Timetable(Method(k.method), k.latitude, k.longitude, k.zone, 365, false));
        char place[128];
        std::snprintf(place, sizeof place, " fit --lat %g --lon %g --tz %g --times ", k.latitude, k.longitude, k.zone);
        ToolRun run = RunTool(kTool + place + path);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(LastLine(run.out), std::string("--method ") + k.method);
        EXPECT_NE(run.out.find("Times compared: 2190; on the minute: 2190;"), std::string::npos) << run.out;
    }
}

TEST(FitCommand, NoiseOfAMinuteGivesAdjustmentsOfAtMostAMinute)
{
    for (const char* method : {"turkey", "jordan"}) {
        std::string path = TempFile("noise", Timetable(Method(method), 31.95, 35.93, 3, 365, true));
        ToolRun run = RunTool(kTool + " fit --lat 31.95 --lon 35.93 --tz 3 --times " + path);
        ASSERT_EQ(run.status, 0) << run.err;
        std::string line = LastLine(run.out);
        EXPECT_EQ(line.rfind(std::string("--method ") + method, 0), 0u) << line;
        EXPECT_EQ(line.find("-angle"), std::string::npos) << line;
        EXPECT_EQ(line.find("--isha-interval"), std::string::npos) << line;
        std::smatch m;
        std::string rest = line;
        std::regex adjustment("=(-?[0-9]+)");
        while (std::regex_search(rest, m, adjustment)) {
            EXPECT_LE(std::abs(std::stoi(m[1].str())), 1) << line;
            rest = m.suffix();
        }
        EXPECT_NE(run.out.find("largest difference: 1 min"), std::string::npos) << run.out;
    }
}

// A mosque's own: MWL with Fajr at 16.3 degrees, Dhuhr 3 minutes late and the nearest
// minute; the last line, given to "day" for each day, gives the timetable's minutes.
TEST(FitCommand, CustomConventionFoundAndItsLineReproducesTheTimetable)
{
    ConventionChoice c = Method("mwl");
    c.fajrDegrees = 16.3;
    c.adjustMinutes[2] = 3;
    c.rounding = kRoundingNearest;
    const int days = 40;
    std::string csv = Timetable(c, 51.5, -0.13, 0, days, false);
    std::string path = TempFile("custom", csv);
    ToolRun run = RunTool(kTool + " fit --lat 51.5 --lon -0.13 --tz 0 --times " + path);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string line = LastLine(run.out);
    EXPECT_EQ(line, "--method mwl --fajr-angle 16.3 --adjust dhuhr=3 --rounding nearest");
    std::istringstream rows(csv);
    std::string row;
    std::getline(rows, row);
    for (int n = 0; n < days && std::getline(rows, row); ++n) {
        std::string date = row.substr(0, 10);
        ToolRun day = RunTool(kTool + " day --lat 51.5 --lon -0.13 --tz 0 --format json --date " + date + " " + line);
        ASSERT_EQ(day.status, 0) << day.err;
        std::smatch m;
        std::string out = day.out, times;
        std::regex time("T([0-9]{2}:[0-9]{2}):00\\+00:00");
        while (std::regex_search(out, m, time)) {
            times += "," + m[1].str();
            out = m.suffix();
        }
        EXPECT_EQ(date + times + "\r", row);
    }
}

TEST(FitCommand, RefusesBadTimetables)
{
    std::string week = Timetable(Method("mwl"), 51.5, -0.13, 0, 7, false);
    struct Case { const char* name; std::string text; const char* mentions; } cases[] = {
        {"short", Timetable(Method("mwl"), 51.5, -0.13, 0, 6, false), "fewer than 7 days"},
        {"hour", week + "2026-02-01,25:00,,,,,\n", "line 9: the fajr time"},
        {"fields", week + "2026-02-01,05:00,,,,,,06:00\n", "line 9: is not DATE"},
        {"separator", week + "2026-02-01;05:00;;;;;\n", "line 9: is not DATE"},
        {"date", week + "2026-02-30,,,,,,\n", "line 9: does not begin"},
    };
    for (const Case& k : cases) {
        std::string path = TempFile(k.name, k.text);
        ToolRun run = RunTool(kTool + " fit --lat 51.5 --lon -0.13 --tz 0 --times " + path);
        EXPECT_EQ(run.status, 2) << k.name;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(k.mentions), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    ToolRun missing = RunTool(kTool + " fit --lat 51.5 --lon -0.13 --tz 0 --times /nonexistent/x.csv");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos);
    EXPECT_EQ(RunTool(kTool + " fit --lat 51.5 --lon -0.13 --tz 0").status, 2);
}
