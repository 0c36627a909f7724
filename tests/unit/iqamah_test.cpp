// links: dovenar_shell dovenar_report engine common
// Congregation times: the rules as text, each rule on a day worked out by hand (rounding,
// a fixed time before the time begins refused or moved, Isha past midnight, a night
// across a clock change, Fridays), the settings block, and dovenar-cli day --iqamah.
#include "common/settings_block.h"
#include "common/time_zone.h"
#include "dovenar/report/exports.h"
#include "dovenar/report/iqamah.h"
#include "dovenar/shell/iqamah_settings.h"
#include "dovenar/shell/today_iqamah.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

// A day on a fixed clock: fajr 04:30:20, sunrise 06:01, dhuhr 12:06:40, asr 15:30,
// maghrib 18:02:59, isha 23:57:10, all on `offset` minutes east.
DayTimes HandDay(int y, int m, int d, int weekday, std::int32_t offset)
{
    DayTimes day;
    std::memset(&day, 0, sizeof day);
    day.year = y;
    day.month = m;
    day.day = d;
    day.weekday = weekday;
    const double hours[kTimesPerDay] = {4 + 30 / 60.0 + 20 / 3600.0, 6 + 1 / 60.0, 12 + 6 / 60.0 + 40 / 3600.0,
                                        15.5, 18 + 2 / 60.0 + 59 / 3600.0, 23 + 57 / 60.0 + 10 / 3600.0};
    for (int i = 0; i < kTimesPerDay; ++i) {
        day.times[i] = hours[i];
        day.offsetMinutes[i] = offset;
    }
    day.noonOffsetMinutes = offset;
    return day;
}

std::string Local(const IqamahDay& iqamah, int slot)
{
    if (!iqamah.has[slot]) return iqamah.refused[slot] ? "refused" : "none";
    char text[32], offset[12];
    FormatLocalDateTime(iqamah.instant[slot], iqamah.offsetMinutes[slot], text);
    FormatUtcOffset(iqamah.offsetMinutes[slot], offset);
    return std::string(text) + offset;
}

IqamahRules Rules(const char* text, int round = 1, const char* jumuah = nullptr)
{
    IqamahRules rules;
    SetNoIqamahRules(&rules);
    char message[128];
    EXPECT_TRUE(ParseIqamahRules(text, &rules, message, sizeof message)) << text << ": " << message;
    if (jumuah) {
        EXPECT_TRUE(ParseJumuahTimes(jumuah, &rules, message, sizeof message)) << jumuah;
    }
    rules.roundMinutes = round;
    return rules;
}

TEST(Iqamah, RulesOnADayWorkedOutByHand)
{
    TimesClock clock = {-1, 60};
    DayTimes day = HandDay(2024, 5, 8, 3, 60);   // a Wednesday
    struct {
        const char* rules;
        int round;
        const char* fajr;
        const char* dhuhr;
        const char* isha;
    } cases[] = {
        // After: from the time as shown (04:30, 12:06, 23:57), then rounded up.
        {"fajr=+20,dhuhr=+10,isha=+10", 1, "2024-05-08T04:50:00+01:00", "2024-05-08T12:16:00+01:00",
         "2024-05-09T00:07:00+01:00"},
        {"fajr=+20,dhuhr=+10,isha=+10", 5, "2024-05-08T04:50:00+01:00", "2024-05-08T12:20:00+01:00",
         "2024-05-09T00:10:00+01:00"},
        {"fajr=+0,dhuhr=+14,isha=+3", 15, "2024-05-08T04:30:00+01:00", "2024-05-08T12:30:00+01:00",
         "2024-05-09T00:00:00+01:00"},
        // Fixed: kept when after the time; before it refused, or moved by the rule; a
        // time more than 12 hours before Isha is the night after midnight.
        {"fajr=05:00,dhuhr=12:00,isha=00:15", 5, "2024-05-08T05:00:00+01:00", "refused", "2024-05-09T00:15:00+01:00"},
        // Moved times are rounded as "after" times are: 23:57 + 0 is 00:00.
        {"fajr=04:35/10,dhuhr=12:00/5,isha=23:50/0", 5, "2024-05-08T04:40:00+01:00", "2024-05-08T12:15:00+01:00",
         "2024-05-09T00:00:00+01:00"},
        {"fajr=04:45/10,dhuhr=13:30/5,isha=23:30", 1, "2024-05-08T04:45:00+01:00", "2024-05-08T13:30:00+01:00",
         "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rules << " round " << c.round);
        IqamahDay iqamah;
        ComputeIqamahDay(day, clock, Rules(c.rules, c.round), &iqamah);
        EXPECT_EQ(Local(iqamah, 0), c.fajr);
        EXPECT_EQ(Local(iqamah, 2), c.dhuhr);
        EXPECT_EQ(Local(iqamah, 5), c.isha);
        EXPECT_EQ(Local(iqamah, 1), "none");   // sunrise
        EXPECT_EQ(Local(iqamah, 3), "none");
        EXPECT_EQ(iqamah.jumuahCount, 0);      // not a Friday
    }
}

// London, the night of 30 to 31 March 2024: at 01:00 GMT the clocks go to 02:00 BST.
// Isha at 23:57 GMT and 90 minutes later is 01:27 GMT, shown as 02:27 BST (02:30 rounded).
TEST(Iqamah, ANightAcrossAClockChange)
{
    int london = FindZone("Europe/London");
    ASSERT_GE(london, 0);
    TimesClock clock = {london, 0};
    DayTimes day = HandDay(2024, 3, 30, 6, 0);
    IqamahDay iqamah;
    ComputeIqamahDay(day, clock, Rules("isha=+90,fajr=+20", 5), &iqamah);
    EXPECT_EQ(Local(iqamah, 5), "2024-03-31T02:30:00+01:00");
    EXPECT_EQ(Local(iqamah, 0), "2024-03-30T04:50:00+00:00");
    // A fixed time the next morning on the new clock: 31 March, fajr at 05:40 BST.
    DayTimes sunday = HandDay(2024, 3, 31, 0, 60);
    sunday.times[0] = 5.5;   // 05:30 BST
    ComputeIqamahDay(sunday, clock, Rules("fajr=05:40"), &iqamah);
    EXPECT_EQ(Local(iqamah, 0), "2024-03-31T05:40:00+01:00");
}

TEST(Iqamah, FridayPrayers)
{
    TimesClock clock = {-1, 180};
    DayTimes friday = HandDay(2024, 5, 10, 5, 180);
    IqamahDay iqamah;
    ComputeIqamahDay(friday, clock, Rules("dhuhr=+15", 1, "13:15,14:00"), &iqamah);
    ASSERT_EQ(iqamah.jumuahCount, 2);
    char text[32];
    FormatLocalDateTime(iqamah.jumuah[0], iqamah.jumuahOffsetMinutes[0], text);
    EXPECT_STREQ(text, "2024-05-10T13:15:00");
    FormatLocalDateTime(iqamah.jumuah[1], iqamah.jumuahOffsetMinutes[1], text);
    EXPECT_STREQ(text, "2024-05-10T14:00:00");
    EXPECT_EQ(Local(iqamah, 2), "2024-05-10T12:21:00+03:00");   // Dhuhr's congregation stays on Fridays
}

// A fixed time per month: each day takes its month's time, with its month's "never
// before"; a month not listed has none; a monthly Isha past midnight and a refused time
// as for a plain fixed time (the hand day's times: fajr 04:30, dhuhr 12:06, isha 23:57).
TEST(Iqamah, AFixedTimePerMonth)
{
    TimesClock clock = {-1, 60};
    IqamahRules rules = Rules("fajr=05:00@1-3,04:45/20@4-9,05:15@10-11,dhuhr=13:30@1-3,12:00@4,13:00@5-12,"
                              "isha=00:15@6,23:45/15@7-12",
                              5);
    struct {
        int month;
        const char* fajr;
        const char* dhuhr;
        const char* isha;
    } cases[] = {
        {1, "2024-01-10T05:00:00+01:00", "2024-01-10T13:30:00+01:00", "none"},
        {3, "2024-03-10T05:00:00+01:00", "2024-03-10T13:30:00+01:00", "none"},
        {4, "2024-04-10T04:50:00+01:00", "refused", "none"},   // 04:30 + 20 rounded to 5; 12:00 before 12:06
        {6, "2024-06-10T04:50:00+01:00", "2024-06-10T13:00:00+01:00", "2024-06-11T00:15:00+01:00"},
        {9, "2024-09-10T04:50:00+01:00", "2024-09-10T13:00:00+01:00", "2024-09-11T00:15:00+01:00"},
        {11, "2024-11-10T05:15:00+01:00", "2024-11-10T13:00:00+01:00", "2024-11-11T00:15:00+01:00"},
        {12, "none", "2024-12-10T13:00:00+01:00", "2024-12-11T00:15:00+01:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        DayTimes day = HandDay(2024, c.month, 10, 3, 60);
        IqamahDay iqamah;
        ComputeIqamahDay(day, clock, rules, &iqamah);
        EXPECT_EQ(Local(iqamah, 0), c.fajr);
        EXPECT_EQ(Local(iqamah, 2), c.dhuhr);
        EXPECT_EQ(Local(iqamah, 5), c.isha);
    }
    // Written back with the months in a row of the same time as one range.
    char text[kIqamahRulesSize];
    FormatIqamahRules(Rules("dhuhr=13:30@1,13:30@2-3,13:00@4-9,13:30@10-12,asr=+10"), text, sizeof text);
    EXPECT_STREQ(text, "dhuhr=13:30@1-3,13:00@4-9,13:30@10-12,asr=+10");
    FormatIqamahRules(Rules("isha=20:00/10@12,fajr=5:00@2"), text, sizeof text);
    EXPECT_STREQ(text, "fajr=05:00@2,isha=20:00/10@12");
    for (const char* bad : {"dhuhr=13:30@0", "dhuhr=13:30@13", "dhuhr=13:30@3-1", "dhuhr=13:30@1-3,13:00@3-5",
                            "dhuhr=13:30@1-3,13:00", "dhuhr=13:30@", "dhuhr=13:30@1-", "dhuhr=+5@1",
                            "dhuhr=13:30@1-3,13:00@4,", "dhuhr=13:30@1,99:00@2"}) {
        IqamahRules read;
        SetNoIqamahRules(&read);
        char message[128];
        EXPECT_FALSE(ParseIqamahRules(bad, &read, message, sizeof message)) << bad;
    }
}

TEST(Iqamah, RulesAsTextBothWays)
{
    const char* good[] = {"fajr=+20,dhuhr=13:30,asr=+10,maghrib=+5,isha=+10", "isha=20:00/10", "maghrib=+0",
                          "dhuhr=9:05"};
    const char* written[] = {"fajr=+20,dhuhr=13:30,asr=+10,maghrib=+5,isha=+10", "isha=20:00/10", "maghrib=+0",
                             "dhuhr=09:05"};
    for (int i = 0; i < 4; ++i) {
        IqamahRules rules = Rules(good[i]);
        char text[128];
        FormatIqamahRules(rules, text, sizeof text);
        EXPECT_STREQ(text, written[i]);
    }
    const char* bad[] = {"", "fajr", "fajr=", "fajr=+", "fajr=+181", "fajr=20", "fajr=24:00", "fajr=12:60",
                         "fajr=12:5", "sunrise=+10", "fajr=+1,fajr=+2", "fajr=+1,", "fajr=+1;dhuhr=+2",
                         "isha=20:00/", "isha=20:00/181", "Fajr=+5", "fajr=-5"};
    for (const char* text : bad) {
        IqamahRules rules;
        SetNoIqamahRules(&rules);
        char message[128];
        EXPECT_FALSE(ParseIqamahRules(text, &rules, message, sizeof message)) << text;
        EXPECT_FALSE(HasIqamahRules(rules)) << text;
    }
    for (const char* text : {"", "13:15,", "13:15,14:00,15:00,16:00", "1315"}) {
        IqamahRules rules;
        SetNoIqamahRules(&rules);
        char message[128];
        EXPECT_FALSE(ParseJumuahTimes(text, &rules, message, sizeof message)) << text;
    }
    EXPECT_TRUE(IsIqamahRounding(5));
    EXPECT_FALSE(IsIqamahRounding(7));
    EXPECT_FALSE(IsIqamahRounding(0));
}

TEST(Iqamah, KeptInTheSettingsBlock)
{
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    IqamahRules none;
    SetNoIqamahRules(&none);
    ASSERT_TRUE(IqamahRulesToSettings(none, &block));
    EXPECT_TRUE(SettingsBlockIsDefault(block));   // no rules: nothing written

    IqamahRules rules = Rules("fajr=+20,dhuhr=13:30/10,isha=+10", 5, "13:15,14:00");
    ASSERT_TRUE(IqamahRulesToSettings(rules, &block));
    std::vector<unsigned char> bytes;
    EncodeSettingsBlock(block, &bytes);
    SettingsBlock read;
    ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &read));
    EXPECT_STREQ(read.iqamahRules, "fajr=+20,dhuhr=13:30/10,isha=+10");
    EXPECT_STREQ(read.jumuahTimes, "13:15,14:00");
    EXPECT_EQ(read.iqamahRoundMinutes, 5);
    IqamahRules back;
    IqamahRulesFromSettings(read, &back);
    EXPECT_EQ(std::memcmp(&back, &rules, sizeof rules), 0);

    // A damaged text reads as no rules, the rest stays.
    std::strcpy(read.iqamahRules, "fajr=+999");
    IqamahRulesFromSettings(read, &back);
    EXPECT_EQ(back.prayers[0].kind, kIqamahNone);
    EXPECT_EQ(back.jumuahCount, 2);
}

// The congregation dialog's boxes, read and shown again; the box at fault named.
TEST(Iqamah, TheDialogsBoxes)
{
    const char* boxes[kCongregationBoxes] = {"+20", "13:30/10", "", "+5", "20:00"};
    IqamahRules rules;
    int bad = -1;
    ASSERT_TRUE(IqamahRulesFromBoxes(boxes, "5", "13:15,14:00", &rules, &bad));
    char text[128];
    FormatIqamahRules(rules, text, sizeof text);
    EXPECT_STREQ(text, "fajr=+20,dhuhr=13:30/10,maghrib=+5,isha=20:00");
    EXPECT_EQ(rules.roundMinutes, 5);
    EXPECT_EQ(rules.jumuahCount, 2);
    for (int i = 0; i < kCongregationBoxes; ++i) {
        FormatIqamahRuleText(rules.prayers[kCongregationBoxSlots[i]], text, sizeof text);
        EXPECT_STREQ(text, boxes[i]);
    }
    const struct {
        const char* box[kCongregationBoxes];
        const char* round;
        const char* jumuah;
        int bad;
    } wrong[] = {
        {{"", "", "+500", "", ""}, "", "", 2},
        {{"", "", "", "", "8pm"}, "", "", 4},
        {{"+5", "", "", "", ""}, "7", "", kRoundBox},
        {{"+5", "", "", "", ""}, "", "13:15;14:00", kJumuahBox},
        {{"fajr=+5", "", "", "", ""}, "", "", 0},
    };
    for (const auto& w : wrong) {
        EXPECT_FALSE(IqamahRulesFromBoxes(w.box, w.round, w.jumuah, &rules, &bad));
        EXPECT_EQ(bad, w.bad);
    }
}

// The today page's column: a refused fixed time shows as a missing one, Friday's Dhuhr
// as the first Friday prayer with a mark for more.
// The mosque's lines as the dialog keeps them: a pasted tab or line break a space, the
// ends trimmed, a long line cut before a character that would not fit whole.
TEST(Iqamah, TheMosqueLinesAsKept)
{
    struct Case {
        const char* typed;
        std::size_t size;
        const char* kept;
    } cases[] = {
        {"  Al-Noor Mosque ", 96, "Al-Noor Mosque"},
        {"12 High St\r\nLeeds\tLS1", 96, "12 High St  Leeds LS1"},
        {"abcdef", 4, "abc"},
        {"ab\xC3\xA9", 4, "ab"},            // é (two bytes) does not fit after "ab"
        {"ab\xC3\xA9", 5, "ab\xC3\xA9"},
        {"a \xE2\x80\x94 b", 5, "a"},      // the dash cut, then the space before it
        {"\n\t ", 96, ""},
    };
    for (const Case& c : cases) {
        char field[96];
        KeepMosqueLine(c.typed, field, c.size);
        EXPECT_STREQ(c.kept, field) << c.typed;
    }
}

TEST(Iqamah, TheTodayPagesColumn)
{
    TimesClock clock = {-1, 180};
    TodayTexts texts;
    BuildTodayIqamahTexts(HandDay(2024, 5, 10, 5, 180), clock, Rules("fajr=04:00,dhuhr=+15,isha=+5", 1, "13:15,14:00"),
                          &texts);
    EXPECT_TRUE(texts.hasIqamah);
    EXPECT_STREQ(texts.iqamah[0], "--:--");
    EXPECT_STREQ(texts.iqamah[1], "");
    EXPECT_STREQ(texts.iqamah[2], "13:15+");
    EXPECT_STREQ(texts.iqamah[5], "00:02");
    BuildTodayIqamahTexts(HandDay(2024, 5, 11, 6, 180), clock, Rules("dhuhr=+15", 1, "13:15"), &texts);
    EXPECT_STREQ(texts.iqamah[2], "12:21");
    IqamahRules none;
    SetNoIqamahRules(&none);
    BuildTodayIqamahTexts(HandDay(2024, 5, 11, 6, 180), clock, none, &texts);
    EXPECT_FALSE(texts.hasIqamah);
    EXPECT_STREQ(texts.iqamah[2], "");
}

TEST(IqamahCommand, DayJsonHasTheSixKeysAndFridayPrayers)
{
    const std::string place = kTool + " day --lat 21.42 --lon 39.83 --tz 3 --iqamah fajr=+20,dhuhr=13:30,asr=+10,"
                                      "maghrib=+5,isha=+10 --round-iqamah 5 --jumuah 13:15,14:00 --format json";
    ToolRun friday = RunTool(place + " --date 2024-05-10");
    ASSERT_EQ(friday.status, 0) << friday.err;
    size_t at = friday.out.find(",\"iqamah\":{\"fajr\":\"2024-05-10T");
    ASSERT_NE(at, std::string::npos) << friday.out;
    for (const char* key : {"\"sunrise\":null", "\"dhuhr\":\"2024-05-10T13:30:00+03:00\"", "\"asr\":\"",
                            "\"maghrib\":\"", "\"isha\":\"", ",\"jumuah\":[\"2024-05-10T13:15:00+03:00\","
                                                             "\"2024-05-10T14:00:00+03:00\"]}"})
        EXPECT_NE(friday.out.find(key, at), std::string::npos) << key << " in " << friday.out;
    ToolRun saturday = RunTool(place + " --date 2024-05-11");
    EXPECT_EQ(saturday.out.find("jumuah"), std::string::npos) << saturday.out;
    ToolRun plain = RunTool(kTool + " day --lat 21.42 --lon 39.83 --tz 3 --date 2024-05-11 --format json");
    EXPECT_EQ(plain.out.find("iqamah"), std::string::npos);

    for (const char* words : {" --iqamah fajr=+200", " --round-iqamah 5", " --iqamah fajr=+5 --round-iqamah 7",
                              " --jumuah 25:00", " --iqamah sunrise=+5"}) {
        ToolRun run = RunTool(kTool + " day --lat 21.42 --lon 39.83 --tz 3 --date 2024-05-11" + words);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_EQ(run.err.compare(0, 16, "dovenar-cli day:"), 0) << words << ": " << run.err;
    }
}

}  // namespace
