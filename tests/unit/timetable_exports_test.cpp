// links: dovenar_report engine
// What the timetable writers do with awkward input: names that need escaping or are not
// UTF-8, long iCalendar lines, times past midnight and times that do not exist.
#include "dovenar/report/exports.h"
#include "dovenar/report/timetable_files.h"
#include "dovenar/report/month_times.h"
#include "dovenar/report/text_buffer.h"
#include "dovenar/report/timetable_html.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

MonthTimes OneDay(double night, std::int32_t offset)
{
    MonthTimes month;
    std::memset(&month, 0, sizeof month);
    month.year = 2024;
    month.month = 6;
    month.dayCount = 1;
    DayTimes& day = month.days[0];
    day.year = 2024;
    day.month = 6;
    day.day = 21;
    day.weekday = 5;
    const double times[kTimesPerDay] = {NAN, 2.95, 13.5, 17.75, 23.625, night};
    for (int i = 0; i < kTimesPerDay; ++i) {
        day.times[i] = times[i];
        day.offsetMinutes[i] = offset;
    }
    day.noonOffsetMinutes = offset;
    return month;
}

}  // namespace

TEST(TimetableExports, ClockTimesAreTheReportsMinutesWithinTheDay)
{
    struct Case {
        double hours;
        const char* text;
    };
    const Case cases[] = {{5.999, "05:59"}, {0.0, "00:00"}, {24.6667, "00:40"}, {25.5, "01:30"},
                          {-0.037827, "23:58"}, {23.99999, "23:59"}};
    for (const Case& c : cases) {
        char text[6];
        ASSERT_TRUE(FormatClockTime(c.hours, text)) << c.hours;
        EXPECT_STREQ(text, c.text) << c.hours;
    }
    char text[6];
    EXPECT_FALSE(FormatClockTime(NAN, text));
    EXPECT_FALSE(FormatClockTime(INFINITY, text));
    EXPECT_FALSE(FormatClockTime(1e300, text));
}

TEST(TimetableExports, ANightPastMidnightCarriesTheNextDateAndAMissingTimeIsNull)
{
    MonthTimes month = OneDay(24.5, 0);
    TimetableLabels labels;
    ClassicTimetableLabels("Reykjavik", 64.15, -21.94, &labels);
    std::string json;
    WriteDayJson(month.days[0], labels, &json);
    EXPECT_NE(json.find("\"fajr\":null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"isha\":\"2024-06-22T00:30:00+00:00\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"zone\":\"+00:00\""), std::string::npos) << json;

    std::string csv;
    WriteTimesCsv(month, &csv);
    EXPECT_NE(csv.find("2024-06-21,Friday,,,02:57,13:30,17:45,23:37,00:30\r\n"), std::string::npos) << csv;
}

TEST(TimetableExports, NamesAreEscapedForEachFormat)
{
    MonthTimes month = OneDay(22.0, 330);
    TimetableLabels labels;
    ClassicTimetableLabels("A \"quoted\" <b>&amp; town; with, commas\\", 28.61, 77.21, &labels);

    std::string json;
    WriteDayJson(month.days[0], labels, &json);
    EXPECT_NE(json.find("\"2024-06-21T22:00:00+05:30\""), std::string::npos) << json;

    std::string html;
    TimetableToday none = {0, 0, 0};
    WriteMonthTimetableHtml(month, labels, none, &html);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("A &quot;quoted&quot; &lt;b&gt;&amp;amp; town"), std::string::npos);

    std::string ics;
    WriteTimesIcs(month, labels, 0, &ics);
    EXPECT_NE(ics.find("LOCATION:A \"quoted\" <b>&amp\\; town\\; with\\, commas\\\\\r\n"), std::string::npos) << ics;
    EXPECT_NE(ics.find("DTSTART:20240621T163000Z\r\n"), std::string::npos) << "22:00 at +05:30 is 16:30 UTC";
    EXPECT_EQ(ics.find("SUMMARY:Fajr"), std::string::npos) << "no event for a time that does not exist";
}

// The mosque's lines head each month's page, escaped, a Windows-1252 name made UTF-8; the
// lines not given are left out, and without them the page is as before.
TEST(TimetableExports, TheMosqueHeadsEachPrintedMonth)
{
    MonthTimes months[12];
    for (int m = 0; m < 12; ++m) {
        months[m] = OneDay(22.0, 0);
        months[m].month = m + 1;
    }
    TimetableLabels labels;
    ClassicTimetableLabels("Leeds", 53.8, -1.55, &labels);
    TimetableToday none = {0, 0, 0};
    const MosqueHeading mosque = {"Masjid \xE9 <Noor>", nullptr, "Doors open 10 min before & after"};
    std::string page, year, plain;
    WriteMonthTimetableHtml(months[0], labels, none, &page, nullptr, &mosque);
    EXPECT_NE(page.find("<div class=\"mosque\">\n<p class=\"name\">Masjid \xC3\xA9 &lt;Noor&gt;</p>\n"
                        "<p class=\"notes\">Doors open 10 min before &amp; after</p>\n</div>\n<h1>"),
              std::string::npos) << page.substr(0, 3000);
    EXPECT_EQ(page.find("class=\"address\""), std::string::npos);
    WriteYearTimetableHtml(months, labels, none, &year, &mosque);
    size_t count = 0;
    for (size_t at = year.find("<p class=\"name\">"); at != std::string::npos; at = year.find("<p class=\"name\">", at + 1))
        ++count;
    EXPECT_EQ(12u, count);
    const MosqueHeading empty = {"", "", nullptr};
    WriteMonthTimetableHtml(months[0], labels, none, &plain, nullptr, &empty);
    std::string before;
    WriteMonthTimetableHtml(months[0], labels, none, &before);
    EXPECT_EQ(before, plain);
    EXPECT_EQ(plain.find("<div class=\"mosque\">"), std::string::npos);
}

// Lines of more than 75 octets are folded, and never inside a UTF-8 character.
TEST(TimetableExports, LongCalendarLinesAreFoldedBetweenCharacters)
{
    MonthTimes month = OneDay(22.0, 0);
    TimetableLabels labels;
    std::string town;
    for (int i = 0; i < 60; ++i) town += "\xC3\xA9";   // é, two octets each
    ClassicTimetableLabels(town.c_str(), 0, 0, &labels);
    std::string ics;
    WriteTimesIcs(month, labels, 0, &ics);
    size_t start = 0;
    std::string unfolded;
    while (start < ics.size()) {
        size_t end = ics.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        std::string line = ics.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        if (!line.empty() && line[0] == ' ') {
            EXPECT_NE((unsigned char)line[1] & 0xC0, 0x80u) << "a fold inside a character";
            unfolded += line.substr(1);
        } else {
            unfolded += "\n" + line;
        }
        start = end + 2;
    }
    EXPECT_NE(unfolded.find("\nLOCATION:" + town + "\n"), std::string::npos);
}

TEST(TimetableExports, TextThatIsNotUtf8IsReadAsTheWindowsCodePage)
{
    EXPECT_EQ(TextAsUtf8("Z\xC3\xBCrich"), "Z\xC3\xBCrich");             // already UTF-8
    EXPECT_EQ(TextAsUtf8("Z\xFCrich"), "Z\xC3\xBCrich");                 // ü in Windows-1252
    EXPECT_EQ(TextAsUtf8("\x80 \x9C"), "\xE2\x82\xAC \xC5\x93");          // the euro sign and œ
    EXPECT_EQ(TextAsUtf8("plain"), "plain");
}

// UTF-8 as RFC 3629 has it: what is malformed becomes U+FFFD, a character cut short at
// the end of a name (130 Arabic letters cut at 259 bytes) goes, a name without any
// character of UTF-8 stays Windows-1252.
TEST(TimetableExports, MalformedOrCutUtf8IsMendedCharacterByCharacter)
{
    const std::string alif = "\xD8\xA7", fffd = "\xEF\xBF\xBD";
    std::string arabic;
    for (int i = 0; i < 130; ++i) arabic += alif;
    struct Case {
        std::string raw, expected;
    };
    const Case cases[] = {
        {arabic.substr(0, 259), arabic.substr(0, 258)},
        {alif + "\xFF" + alif, alif + fffd + alif},
        {alif + "\xC0\xAF", alif + fffd + fffd},                      // an overlong "/"
        {"\xED\xA0\x80" + alif, fffd + fffd + fffd + alif},           // a surrogate
        {alif + "\xF4\x90\x80\x80", alif + fffd + fffd + fffd + fffd},  // past U+10FFFF
        {alif + "\x80", alif + fffd},                                 // a lone continuation
        {"Caf\xE9", "Caf\xC3\xA9"},                                   // Windows-1252, é last
        {"\xF0\x9F\x95\x8C Mosque", "\xF0\x9F\x95\x8C Mosque"},       // a character of 4 bytes
    };
    for (const Case& c : cases) EXPECT_EQ(TextAsUtf8(c.raw.c_str()), c.expected) << c.raw;
}

// Control characters in a name: none in the HTML and SVG (XML 1.0 allows them in no
// form), escaped in JSON, left out of the calendar.
TEST(TimetableExports, ControlCharactersReachNoFileRaw)
{
    MonthTimes month = OneDay(22.0, 0);
    TimetableLabels labels;
    ClassicTimetableLabels("Bad\x1b[31m\x01town\x7f", 0, 0, &labels);
    MonthTimes months[12];
    for (MonthTimes& m : months) m = month;
    std::string html, svg, ics, json;
    TimetableToday none = {0, 0, 0};
    WriteMonthTimetableHtml(month, labels, none, &html);
    WriteYearChartSvg(months, labels, true, &svg);
    WriteTimesIcs(month, labels, 0, &ics);
    WriteDayJson(month.days[0], labels, &json);
    for (const std::string* text : {&html, &svg, &ics, &json}) {
        for (unsigned char c : *text) EXPECT_FALSE((c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7F) << int(c);
    }
    EXPECT_NE(html.find("Bad\xEF\xBF\xBD[31m\xEF\xBF\xBDtown\xEF\xBF\xBD"), std::string::npos);
    EXPECT_NE(svg.find("Bad\xEF\xBF\xBD[31m\xEF\xBF\xBDtown\xEF\xBF\xBD"), std::string::npos);
}

// The save dialog's name with the chosen format's extension, as a user expects it.
TEST(TimetableFiles, TheSavedNameGetsTheChosenFormatsExtension)
{
    struct Case { const char* typed; const char* extension; const char* saved; } cases[] = {
        {"C:\\Users\\a\\times", "csv", "C:\\Users\\a\\times.csv"},
        {"C:\\Users\\a\\times.", "json", "C:\\Users\\a\\times.json"},
        {"C:\\Users\\a\\times.html", "csv", "C:\\Users\\a\\times.csv"},     // the dialog's default
        {"C:\\Users\\a\\times.HTML", "ics", "C:\\Users\\a\\times.ics"},
        {"C:\\Users\\a\\times.html", "html", "C:\\Users\\a\\times.html"},
        {"C:\\Users\\a\\times.txt", "csv", "C:\\Users\\a\\times.txt"},      // the user's own
        {"C:\\Users\\a\\times.CSV", "csv", "C:\\Users\\a\\times.CSV"},
        {"C:\\my.folder\\times", "svg", "C:\\my.folder\\times.svg"},       // a dot in the folder
    };
    for (const Case& c : cases) {
        char path[260];
        std::snprintf(path, sizeof path, "%s", c.typed);
        GiveFormatExtension(path, sizeof path, c.extension);
        EXPECT_STREQ(path, c.saved) << c.typed;
    }
    char tight[11] = "abcdefghi";   // 9 characters: ".csv" does not fit
    GiveFormatExtension(tight, sizeof tight, "csv");
    EXPECT_STREQ(tight, "abcdefghi");
}
