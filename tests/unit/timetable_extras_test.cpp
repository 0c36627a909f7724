// links: dovenar_report engine
// What the exports give a user beyond the times: calendar events a minute long with the
// Hijri date and the chosen reminders as alarms (RFC 5545 3.6.6: a display alarm has
// ACTION, TRIGGER and DESCRIPTION), a chart with a visible title and six colours of the
// Okabe-Ito set, and the year's file proposed under the year's name.
#include "dovenar/report/exports.h"
#include "dovenar/report/month_times.h"
#include "dovenar/report/timetable_files.h"
#include "dovenar/report/timetable_html.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {
// 20 March 2024 at Sampletown (UTC+1), 10 Ramadan 1445 (Umm al-Qura's calendar).
MonthTimes March20()
{
    MonthTimes month;
    std::memset(&month, 0, sizeof month);
    month.year = 2024;
    month.month = 3;
    month.dayCount = 1;
    DayTimes& day = month.days[0];
    day.year = 2024;
    day.month = 3;
    day.day = 20;
    day.weekday = 3;
    day.hijriYear = 1445;
    day.hijriMonth = 9;
    day.hijriDay = 10;
    const double times[kTimesPerDay] = {4.25, 6.0, 12.1005, 15.4667, 18.1667, 19.6667};
    for (int i = 0; i < kTimesPerDay; ++i) {
        day.times[i] = times[i];
        day.offsetMinutes[i] = 60;
    }
    day.noonOffsetMinutes = 60;
    return month;
}

// The event of one prayer, BEGIN:VEVENT to END:VEVENT.
std::string EventOf(const std::string& ics, const char* summary)
{
    size_t at = ics.find(std::string("SUMMARY:") + summary + "\r\n");
    if (at == std::string::npos) return "";
    size_t begin = ics.rfind("BEGIN:VEVENT", at);
    size_t end = ics.find("END:VEVENT\r\n", at);
    return ics.substr(begin, end - begin);
}
}  // namespace

TEST(CalendarEvents, AMinuteLongWithTheHijriDateAndTheChosenAlarms)
{
    MonthTimes month = March20();
    TimetableLabels labels;
    ClassicTimetableLabels("Sampletown", 45.49, 15.59, &labels);
    IcsAlarms alarms = {(1u << 2) | (1u << 3), 10};   // Dhuhr and Asr, ten minutes before
    std::string ics;
    WriteTimesIcs(month, labels, 0, &ics, &alarms);

    std::string dhuhr = EventOf(ics, "Dhuhr");
    ASSERT_FALSE(dhuhr.empty()) << ics;
    EXPECT_NE(dhuhr.find("DTSTART:20240320T1106"), std::string::npos) << dhuhr;
    EXPECT_NE(dhuhr.find("DURATION:PT1M\r\n"), std::string::npos) << dhuhr;
    EXPECT_NE(dhuhr.find("DESCRIPTION:Dhuhr at 12:06 in Sampletown\\, 10 RamaDHaan 1445 AH\r\n"), std::string::npos)
        << dhuhr;
    EXPECT_NE(dhuhr.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Dhuhr\r\nTRIGGER:-PT10M\r\nEND:VALARM\r\n"),
              std::string::npos)
        << dhuhr;
    EXPECT_NE(EventOf(ics, "Asr").find("TRIGGER:-PT10M"), std::string::npos);
    EXPECT_EQ(EventOf(ics, "Fajr").find("VALARM"), std::string::npos) << "no alarm for a time not chosen";

    // Reminders at the time itself; and none asked for at all.
    alarms.minutesBefore = 0;
    ics.clear();
    WriteTimesIcs(month, labels, 0, &ics, &alarms);
    EXPECT_NE(EventOf(ics, "Dhuhr").find("TRIGGER:PT0S\r\n"), std::string::npos);
    ics.clear();
    WriteTimesIcs(month, labels, 0, &ics);
    EXPECT_EQ(ics.find("VALARM"), std::string::npos);
    EXPECT_EQ(ics.find("DURATION:PT0S"), std::string::npos);

    // Outside the Hijri table the description has no Hijri date.
    month.days[0].hijriMonth = 0;
    ics.clear();
    WriteTimesIcs(month, labels, 0, &ics);
    EXPECT_NE(EventOf(ics, "Dhuhr").find("DESCRIPTION:Dhuhr at 12:06 in Sampletown\r\n"), std::string::npos);
}

TEST(YearChart, AVisibleTitleAndSixOkabeItoColours)
{
    static MonthTimes months[12];
    for (int m = 0; m < 12; ++m) {
        months[m] = March20();
        months[m].month = m + 1;
    }
    TimetableLabels labels;
    ClassicTimetableLabels("Sampletown", 45.49, 15.59, &labels);
    std::string svg;
    WriteYearChartSvg(months, labels, true, &svg);
    size_t title = svg.find("font-weight=\"bold\">Prayer times through 2024, Sampletown</text>");
    EXPECT_NE(title, std::string::npos) << svg.substr(0, 800);
    // Okabe and Ito's palette (Color Universal Design): blue, orange, bluish green,
    // reddish purple, vermillion, black; each a line and a legend entry.
    const char* palette[] = {"#0072B2", "#E69F00", "#009E73", "#CC79A7", "#D55E00", "#000000"};
    std::set<std::string> strokes;
    for (const char* colour : palette) {
        std::string stroke = std::string("stroke=\"") + colour + "\"";
        size_t first = svg.find(stroke);
        ASSERT_NE(first, std::string::npos) << colour;
        EXPECT_NE(svg.find(stroke, first + 1), std::string::npos) << colour << " has no legend entry";
        strokes.insert(colour);
    }
    EXPECT_EQ(strokes.size(), 6u);
    for (const char* name : {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Isha"})
        EXPECT_NE(svg.find(std::string(">") + name + "</text>"), std::string::npos) << name;
}

TEST(SaveAsName, TheYearsKindsAreNamedByTheYear)
{
    char name[64];
    SuggestedTimetableName(kTimetableMonthHtml, 2027, 2, name, sizeof name);
    EXPECT_STREQ(name, "prayer-times-2027-02");
    SuggestedTimetableName(kTimetableYearHtml, 2027, 2, name, sizeof name);
    EXPECT_STREQ(name, "prayer-times-2027");
    struct Case {
        TimetableFileKind kind;
        const char* saved;
        const char* used;
    } cases[] = {
        {kTimetableYearHtml, "C:\\data\\prayer-times-2027-02.html", "C:\\data\\prayer-times-2027.html"},
        {kTimetableYearSvg, "C:\\data\\prayer-times-2027-02.svg", "C:\\data\\prayer-times-2027.svg"},
        {kTimetableYearSvg, "prayer-times-2027-02", "prayer-times-2027"},
        {kTimetableYearHtml, "C:\\data\\my year.html", "C:\\data\\my year.html"},            // the user's name
        {kTimetableYearHtml, "C:\\data\\prayer-times-2027-02-b.html", "C:\\data\\prayer-times-2027-02-b.html"},
        {kTimetableCsv, "C:\\data\\prayer-times-2027-02.csv", "C:\\data\\prayer-times-2027-02.csv"},
    };
    for (const Case& c : cases) {
        char path[260];
        std::snprintf(path, sizeof path, "%s", c.saved);
        NameForChosenKind(c.kind, 2027, 2, path, sizeof path);
        EXPECT_STREQ(path, c.used) << c.saved;
    }
}

// While the dialog is open, each kind picked in its list of types shows its own name, as
// long as the box holds one the program proposed; a name the user typed stays.
TEST(SaveAsName, TheDialogsBoxFollowsTheKindPicked)
{
    struct Case {
        TimetableFileKind kind;
        const char* shown;
        const char* proposed;   // null: the box is left as it is
    } cases[] = {
        {kTimetableYearHtml, "prayer-times-2027-02", "prayer-times-2027"},
        {kTimetableYearSvg, "prayer-times-2027-02", "prayer-times-2027"},
        {kTimetableMonthHtml, "prayer-times-2027", "prayer-times-2027-02"},
        {kTimetableCsv, "prayer-times-2027", "prayer-times-2027-02"},
        {kTimetableJson, "prayer-times-2027-02", "prayer-times-2027-02"},
        {kTimetableIcs, "prayer-times-2027.html", "prayer-times-2027-02"},   // the kind's extension comes on saving
        {kTimetableYearSvg, "prayer-times-2027-02.csv", "prayer-times-2027"},
        {kTimetableYearHtml, "my year", nullptr},
        {kTimetableYearHtml, "", nullptr},
        {kTimetableYearHtml, "prayer-times-2027-02-b", nullptr},
        {kTimetableMonthHtml, "prayer-times-2027-03", nullptr},
        {kTimetableMonthHtml, "prayer-times-2026", nullptr},
        {kTimetableMonthHtml, "prayer-times-2027.tar.gz", nullptr},
        {kTimetableYearHtml, "C:\\data\\prayer-times-2027-02", nullptr},
    };
    for (const Case& c : cases) {
        char name[64] = "unchanged";
        bool changed = ProposedNameForChosenKind(c.kind, 2027, 2, c.shown, name, sizeof name);
        EXPECT_EQ(changed, c.proposed != nullptr) << c.shown << " kind " << c.kind;
        EXPECT_STREQ(name, c.proposed != nullptr ? c.proposed : "unchanged") << c.shown << " kind " << c.kind;
    }
}
