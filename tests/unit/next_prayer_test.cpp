// links: dovenar_shell dovenar_report engine common
// The next prayer and the reminders at the prayer times: around midnight, across a change
// of the clocks, with a time that does not exist, and after the computer slept.
#include "common/settings_block.h"
#include "common/time_zone.h"
#include "dovenar/shell/next_prayer.h"
#include "dovenar/shell/reminders.h"
#include "dovenar/shell/today_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Seconds of UTC at a civil date and time, for days of 2024 (day of the year from 1).
std::int64_t Utc(int dayOfYear, double hours)
{
    const std::int64_t k2024 = 1704067200;   // 2024-01-01 00:00 UTC
    return k2024 + (std::int64_t)(dayOfYear - 1) * 86400 + (std::int64_t)std::llround(hours * 3600);
}

// A day of 2024 (the 1st is 1 April, every other day of March) with the given times,
// every one on the given clock.
DayTimes Day(int day, double fajr, double dhuhr, double asr, double maghrib, double isha, int offset = 0)
{
    DayTimes d;
    std::memset(&d, 0, sizeof d);
    d.year = 2024;
    d.month = day == 1 ? 4 : 3;
    d.day = day;
    const double times[kTimesPerDay] = {fajr, fajr + 1.5, dhuhr, asr, maghrib, isha};
    for (int i = 0; i < kTimesPerDay; ++i) {
        d.times[i] = times[i];
        d.offsetMinutes[i] = offset;
    }
    d.noonOffsetMinutes = offset;
    return d;
}

const int kMarch30 = 31 + 29 + 30;   // day of the year of 30 March 2024

}  // namespace

TEST(NextPrayer, TheFirstPrayerAfterNow)
{
    // London's end of March: the clocks go forward at 01:00 UTC on the 31st.
    const DayTimes days[3] = {
        Day(30, 4.6, 12.2, 15.6, 18.5, 24.5),           // a night past midnight, at 00:30
        Day(31, 5.6, 13.2, 16.6, 19.5, 21.0, 60),       // summer time from today
        Day(1, NAN, 13.2, 16.6, 19.6, 21.1, 60),        // a dawn that does not exist
    };
    struct Case {
        const char* what;
        std::int64_t now;
        int slot, day;
        const char* left;
    };
    const Case cases[] = {
        {"before the afternoon", Utc(kMarch30, 13.0), 3, 0, "2:36"},
        {"just after the night's start: the night past midnight", Utc(kMarch30, 23.0), 5, 0, "1:30"},
        {"after midnight, before the late night", Utc(kMarch30 + 1, 0.25), 5, 0, "0:15"},
        {"across the change: dawn at 05:36 summer time is 04:36 UTC", Utc(kMarch30 + 1, 0.75), 0, 1, "3:51"},
        {"noon on the first summer day", Utc(kMarch30 + 1, 10.0), 2, 1, "2:12"},
        {"after the night: tomorrow's dawn is missing, its noon is next", Utc(kMarch30 + 1, 20.5), 2, 2, "15:42"},
        {"a second before a time", Utc(kMarch30, 15.6) - 1, 3, 0, "0:01"},
    };
    for (const Case& c : cases) {
        NextPrayer next = FindNextPrayer(days, c.now);
        ASSERT_TRUE(next.found) << c.what;
        EXPECT_EQ(next.slot, c.slot) << c.what;
        EXPECT_EQ(next.dayIndex, c.day) << c.what;
        char left[16];
        FormatTimeLeft(next.secondsLeft, left, sizeof left);
        EXPECT_STREQ(left, c.left) << c.what;
    }
    EXPECT_FALSE(FindNextPrayer(days, Utc(kMarch30 + 3, 0)).found);
    EXPECT_FALSE(IsPrayerSlot(1)) << "sunrise is shown but is no prayer";
}

// Looks at the clock every `step` seconds from `from` to `to`; what showed, in order.
static std::vector<ReminderEvent> Watch(const ReminderEvent* events, int count, ReminderClock* clock,
                                        std::int64_t from, std::int64_t to, std::int64_t step)
{
    std::vector<ReminderEvent> shown;
    for (std::int64_t now = from; now <= to; now += step) {
        ReminderEvent due[kMaxReminderEvents];
        int n = DueReminders(events, count, now, clock, due);
        shown.insert(shown.end(), due, due + n);
    }
    return shown;
}

TEST(Reminders, EachChosenTimeOnceAcrossTheClockChangeAndMidnight)
{
    const DayTimes days[3] = {Day(30, 4.6, 12.2, 15.6, 18.5, 24.5), Day(31, 5.6, 13.2, 16.6, 19.5, 21.0, 60),
                              Day(1, 5.5, 13.2, 16.6, 19.6, 21.1, 60)};
    ReminderEvent events[kMaxReminderEvents];
    int count = ListReminderEvents(days, kDefaultReminderPrayers, 0, events);
    EXPECT_EQ(count, 15) << "five prayers a day, no sunrise";
    ReminderClock clock = {false, 0, 0};
    std::vector<ReminderEvent> shown = Watch(events, count, &clock, Utc(kMarch30, 12.0), Utc(kMarch30 + 2, 0), 20);
    // From noon on the 30th: its noon (12:12), afternoon, sunset and late night, then all
    // five of the 31st.
    ASSERT_EQ(shown.size(), 9u);
    const int slots[] = {2, 3, 4, 5, 0, 2, 3, 4, 5};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].slot, slots[i]) << i;
        if (i > 0) {
            EXPECT_GT(shown[i].instant, shown[i - 1].instant);
        }
    }
}

TEST(Reminders, AfterSleepOnlyWhatIsAtMostTenMinutesLateAndNothingTwice)
{
    const DayTimes days[3] = {Day(29, 4.6, 12.2, 15.6, 18.5, 20.0), Day(30, 4.6, 12.2, 15.6, 18.5, 20.0),
                              Day(31, 4.6, 12.2, 15.6, 18.5, 20.0)};
    ReminderEvent events[kMaxReminderEvents];
    int count = ListReminderEvents(days, kDefaultReminderPrayers, 0, events);
    ReminderEvent due[kMaxReminderEvents];
    struct Look {
        double hours;   // on the 30th, UTC
        int shown;
        int slot;
    };
    struct Case {
        const char* what;
        std::vector<Look> looks;
    };
    const Case cases[] = {
        {"the start shows nothing that was due before it", {{15.61, 0, -1}, {15.7, 0, -1}, {18.51, 1, 4}}},
        {"woken 6 minutes after the afternoon: shown, noon not", {{11.0, 0, -1}, {15.7, 1, 3}, {15.8, 0, -1}}},
        {"woken 20 minutes after it: not shown", {{11.0, 0, -1}, {15.6 + 20 / 60.0, 0, -1}, {18.6, 1, 4}}},
        {"the clock set back an hour after the afternoon: not again",
         {{15.0, 0, -1}, {15.65, 1, 3}, {14.65, 0, -1}, {15.65, 0, -1}, {18.55, 1, 4}}},
    };
    for (const Case& c : cases) {
        ReminderClock clock = {false, 0, 0};
        for (const Look& look : c.looks) {
            int n = DueReminders(events, count, Utc(kMarch30, look.hours), &clock, due);
            EXPECT_EQ(n, look.shown) << c.what << " at " << look.hours;
            if (n == 1 && look.shown == 1) {
                EXPECT_EQ(due[0].slot, look.slot) << c.what;
            }
        }
    }
}

TEST(Reminders, MinutesBeforeAndTheChoiceOfTimes)
{
    const DayTimes days[3] = {Day(29, 4.6, 12.2, 15.6, 18.5, 20.0), Day(30, NAN, 12.2, 15.6, 18.5, 20.0),
                              Day(31, 4.6, 12.2, 15.6, 18.5, 20.0)};
    ReminderEvent events[kMaxReminderEvents];
    int count = ListReminderEvents(days, kReminderFajr | kReminderSunrise | kReminderAsr, 15, events);
    // Dawn and sunrise of two days (the 30th has no dawn), the afternoon of three; each twice.
    EXPECT_EQ(count, 2 * (2 + 2 + 3));
    ReminderClock clock = {false, 0, 0};
    std::vector<ReminderEvent> shown = Watch(events, count, &clock, Utc(kMarch30, 12.0), Utc(kMarch30, 16.0), 30);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].early);
    EXPECT_EQ(shown[0].slot, 3);
    EXPECT_EQ(shown[0].instant, Utc(kMarch30, 15.6) - 15 * 60);
    EXPECT_FALSE(shown[1].early);
    EXPECT_EQ(shown[1].instant, Utc(kMarch30, 15.6));
}

// The days around the UTC day of `now`, each with the same times (UTC), as the program
// plans them afresh at every look.
static int EventsAround(std::int64_t now, ReminderEvent events[kMaxReminderEvents])
{
    DayTimes days[3];
    for (int d = 0; d < 3; ++d) {
        days[d] = Day(1, 4.6, 12.2, 15.6, 18.5, 20.0);
        CivilDateAt(now + (d - 1) * 86400, 0, &days[d].year, &days[d].month, &days[d].day);
    }
    return ListReminderEvents(days, kDefaultReminderPrayers, 0, events);
}

// Looks every minute from `from` to `to` with the reminders planned around each look.
static std::vector<ReminderEvent> WatchPlanning(ReminderClock* clock, std::int64_t from, std::int64_t to)
{
    std::vector<ReminderEvent> shown;
    for (std::int64_t now = from; now <= to; now += 60) {
        ReminderEvent events[kMaxReminderEvents], due[kMaxReminderEvents];
        int n = DueReminders(events, EventsAround(now, events), now, clock, due);
        shown.insert(shown.end(), due, due + n);
    }
    return shown;
}

// The clock set back a day, or a week: the days lived again bring their reminders as the
// clock reaches them, and what was shown already is not shown again. (The times are five
// a day: dawn 04:36, noon 12:12, afternoon 15:36, sunset 18:30, night 20:00 UTC.)
TEST(Reminders, AClockSetBackBringsTheRemindersOfTheDaysLivedAgain)
{
    const int kDay = 100;
    {
        SCOPED_TRACE("a day back, after noon");
        static ReminderClock clock = {false, 0, 0};
        std::vector<ReminderEvent> before = WatchPlanning(&clock, Utc(kDay, 9.0), Utc(kDay, 13.0));
        ASSERT_EQ(before.size(), 1u);
        EXPECT_EQ(before[0].instant, Utc(kDay, 12.2));
        std::vector<ReminderEvent> again = WatchPlanning(&clock, Utc(kDay - 1, 9.0), Utc(kDay, 16.0));
        // Yesterday's noon to night, today's dawn, today's afternoon; today's noon not twice.
        const std::int64_t expected[] = {Utc(kDay - 1, 12.2), Utc(kDay - 1, 15.6), Utc(kDay - 1, 18.5),
                                         Utc(kDay - 1, 20.0), Utc(kDay, 4.6),       Utc(kDay, 15.6)};
        ASSERT_EQ(again.size(), 6u);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(again[i].instant, expected[i]) << i;
    }
    {
        SCOPED_TRACE("a week back, two days watched");
        static ReminderClock clock = {false, 0, 0};
        WatchPlanning(&clock, Utc(kDay, 10.0), Utc(kDay, 10.1));
        std::vector<ReminderEvent> again = WatchPlanning(&clock, Utc(kDay - 7, 10.0), Utc(kDay - 5, 10.0));
        EXPECT_EQ(again.size(), 10u) << "noon to night, a whole day, the dawn after";
        // And forward again to the real day: nothing of the week skipped comes late.
        EXPECT_EQ(WatchPlanning(&clock, Utc(kDay, 10.2), Utc(kDay, 11.0)).size(), 0u);
    }
}

// The balloons of the congregation reminders among those shown, "title: text" (10
// minutes before), each also added to the Today page's list `reminded`.
static std::vector<std::string> CongregationBalloons(const std::vector<ReminderEvent>& shown, char* reminded,
                                                     std::size_t size)
{
    std::vector<std::string> texts;
    for (const ReminderEvent& event : shown) {
        if (!event.congregation) continue;
        char title[64], text[128];
        FormatCongregationReminder(event, 10, title, sizeof title, text, sizeof text);
        texts.push_back(std::string(title) + ": " + text);
        NoteCongregationReminder(event, 10, reminded, size);
    }
    return texts;
}

// Reminders at the congregation times too: London across the clock change (the 31st is on
// summer time), Asr 15 minutes and Isha 90 minutes after the time, rounded up to 5, each
// also 10 minutes before; by hand: the 30th's Asr 15:36 gives 15:55, its Isha 20:00 gives
// 21:30; the 31st's 16:36 and 21:00 (BST) give 16:55 and 22:30.
TEST(Reminders, AtTheCongregationTimesToo)
{
    int london = FindZone("Europe/London");
    ASSERT_GE(london, 0);
    const TimesClock clock = {london, 0};
    const DayTimes days[3] = {Day(29, 4.6, 12.2, 15.6, 18.5, 20.0), Day(30, 4.6, 12.2, 15.6, 18.5, 20.0),
                              Day(31, 5.6, 13.2, 16.6, 19.5, 21.0, 60)};
    IqamahRules rules;
    SetNoIqamahRules(&rules);
    char message[128];
    ASSERT_TRUE(ParseIqamahRules("asr=+15,isha=+90,fajr=+20", &rules, message, sizeof message));
    rules.roundMinutes = 5;
    IqamahDay congregation[3];
    for (int d = 0; d < 3; ++d) ComputeIqamahDay(days[d], clock, rules, &congregation[d]);
    ReminderEvent events[kMaxReminderEvents];
    int count = ListReminderEvents(days, kReminderAsr | kReminderIsha, 10, events, congregation);
    EXPECT_EQ(count, 3 * 2 * 4) << "Fajr's congregation is not chosen";
    ReminderClock watch = {false, 0, 0};
    std::vector<ReminderEvent> shown = Watch(events, count, &watch, Utc(kMarch30, 12.0), Utc(kMarch30 + 2, 0), 20);
    ASSERT_EQ(shown.size(), 16u);
    char reminded[400] = "";
    std::vector<std::string> texts = CongregationBalloons(shown, reminded, sizeof reminded);
    const std::vector<std::string> expected = {
        "Asr congregation: Asr congregation in 10 minutes, at 15:55", "Asr congregation: Asr congregation at 15:55",
        "Isha congregation: Isha congregation in 10 minutes, at 21:30", "Isha congregation: Isha congregation at 21:30",
        "Asr congregation: Asr congregation in 10 minutes, at 16:55", "Asr congregation: Asr congregation at 16:55",
        "Isha congregation: Isha congregation in 10 minutes, at 22:30", "Isha congregation: Isha congregation at 22:30",
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(std::string(reminded).rfind("Reminded: before Asr congregation 15:55, Asr congregation 15:55, ", 0), 0u)
        << reminded;
    // The congregation's early reminder and the time's own at the same instant are both shown.
    EXPECT_EQ(shown[1].instant, Utc(kMarch30, 15.6));
}

// On Fridays the Friday prayers take Dhuhr's place among the congregation reminders:
// London, Thursday 28 to Saturday 30 March 2024 (all on GMT; the 29th was a Friday),
// Dhuhr's congregation at 13:30, Asr's 10 minutes after 15:36, Jumu'ah at 13:15 and
// 14:00, Dhuhr and Asr chosen, each also 10 minutes before. By hand: Thursday and
// Saturday remind at Dhuhr's 13:30, Friday at 13:15 and 14:00 and not at 13:30; Asr's
// 15:46 every day. Without Friday prayers Friday keeps Dhuhr's; with Dhuhr not chosen
// there is no Jumu'ah reminder.
TEST(Reminders, TheFridayPrayersInPlaceOfDhuhrsCongregation)
{
    int london = FindZone("Europe/London");
    ASSERT_GE(london, 0);
    const TimesClock clock = {london, 0};
    DayTimes days[3] = {Day(28, 4.7, 12.2, 15.6, 18.4, 20.0), Day(29, 4.7, 12.2, 15.6, 18.4, 20.0),
                        Day(30, 4.6, 12.2, 15.6, 18.5, 20.0)};
    for (int d = 0; d < 3; ++d) days[d].weekday = 4 + d;   // Thursday, Friday, Saturday
    struct Case {
        const char* what;
        const char* jumuah;
        std::uint32_t choice;
        std::vector<std::string> expected;   // the congregation balloons, title: text
    };
    const Case cases[] = {
        {"two Friday prayers", "13:15,14:00", kReminderDhuhr | kReminderAsr,
         {"Dhuhr congregation: Dhuhr congregation in 10 minutes, at 13:30",
          "Dhuhr congregation: Dhuhr congregation at 13:30",
          "Asr congregation: Asr congregation in 10 minutes, at 15:46", "Asr congregation: Asr congregation at 15:46",
          "Jumu'ah: Jumu'ah in 10 minutes, at 13:15", "Jumu'ah: Jumu'ah at 13:15",
          "Jumu'ah: Jumu'ah in 10 minutes, at 14:00", "Jumu'ah: Jumu'ah at 14:00",
          "Asr congregation: Asr congregation in 10 minutes, at 15:46", "Asr congregation: Asr congregation at 15:46",
          "Dhuhr congregation: Dhuhr congregation in 10 minutes, at 13:30",
          "Dhuhr congregation: Dhuhr congregation at 13:30",
          "Asr congregation: Asr congregation in 10 minutes, at 15:46", "Asr congregation: Asr congregation at 15:46"}},
        {"no Friday prayers: Friday keeps Dhuhr's", "", kReminderDhuhr,
         {"Dhuhr congregation: Dhuhr congregation in 10 minutes, at 13:30",
          "Dhuhr congregation: Dhuhr congregation at 13:30",
          "Dhuhr congregation: Dhuhr congregation in 10 minutes, at 13:30",
          "Dhuhr congregation: Dhuhr congregation at 13:30",
          "Dhuhr congregation: Dhuhr congregation in 10 minutes, at 13:30",
          "Dhuhr congregation: Dhuhr congregation at 13:30"}},
        {"one Friday prayer", "13:15", kReminderDhuhr,
         {"Dhuhr congregation: Dhuhr congregation in 10 minutes, at 13:30",
          "Dhuhr congregation: Dhuhr congregation at 13:30", "Jumu'ah: Jumu'ah in 10 minutes, at 13:15",
          "Jumu'ah: Jumu'ah at 13:15", "Dhuhr congregation: Dhuhr congregation in 10 minutes, at 13:30",
          "Dhuhr congregation: Dhuhr congregation at 13:30"}},
        {"Dhuhr not chosen", "13:15,14:00", kReminderAsr,
         {"Asr congregation: Asr congregation in 10 minutes, at 15:46", "Asr congregation: Asr congregation at 15:46",
          "Asr congregation: Asr congregation in 10 minutes, at 15:46", "Asr congregation: Asr congregation at 15:46",
          "Asr congregation: Asr congregation in 10 minutes, at 15:46", "Asr congregation: Asr congregation at 15:46"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IqamahRules rules;
        SetNoIqamahRules(&rules);
        char message[128];
        ASSERT_TRUE(ParseIqamahRules("dhuhr=13:30,asr=+10", &rules, message, sizeof message));
        if (c.jumuah[0] != '\0') ASSERT_TRUE(ParseJumuahTimes(c.jumuah, &rules, message, sizeof message)) << message;
        IqamahDay congregation[3];
        for (int d = 0; d < 3; ++d) ComputeIqamahDay(days[d], clock, rules, &congregation[d]);
        ReminderEvent events[kMaxReminderEvents];
        int count = ListReminderEvents(days, c.choice, 10, events, congregation);
        ReminderClock watch = {false, 0, 0};
        std::vector<ReminderEvent> shown = Watch(events, count, &watch, Utc(kMarch30 - 2, 0), Utc(kMarch30 + 1, 0), 30);
        char reminded[1024] = "";
        EXPECT_EQ(CongregationBalloons(shown, reminded, sizeof reminded), c.expected);
        if (c.choice & kReminderDhuhr && std::strcmp(c.jumuah, "13:15,14:00") == 0)
            EXPECT_NE(std::string(reminded).find(", Asr congregation 15:46, before Jumu'ah 13:15, Jumu'ah 13:15, "
                                                 "before Jumu'ah 14:00, Jumu'ah 14:00, before Asr congregation 15:46"),
                      std::string::npos)
                << reminded;
    }
}

// The day a due reminder belongs to, and the Today page's list of those shown (times
// cut to the minute: 4.6 h is 04:35): the oldest go when the list is full, whole items
// at a time.
TEST(Reminders, TheDayOfAReminderAndTheListOfThoseShown)
{
    const DayTimes days[3] = {Day(29, 4.6, 12.2, 15.6, 18.5, 20.0), Day(30, 4.6, 12.2, 15.6, 18.5, 20.0),
                              Day(31, 4.6, 12.2, 15.6, 18.5, 20.0)};
    ReminderEvent late = {Utc(kMarch30 + 1, 4.6) - 10 * 60, 0, true};   // ten minutes before the 31st's dawn
    EXPECT_EQ(DayOfReminder(days, late, 10).day, 31);
    ReminderEvent yesterday = {Utc(kMarch30 - 1, 20.0), 5, false};
    EXPECT_EQ(DayOfReminder(days, yesterday, 10).day, 29);
    ReminderEvent none = {12345, 2, false};
    EXPECT_EQ(DayOfReminder(days, none, 10).day, 30);

    char reminded[40] = "";
    NoteReminder(days[1], 0, true, reminded, sizeof reminded);
    EXPECT_STREQ(reminded, "Reminded: before Fajr 04:35");
    NoteReminder(days[1], 2, false, reminded, sizeof reminded);
    EXPECT_STREQ(reminded, "Reminded: Dhuhr 12:11");   // both do not fit 39 characters
    NoteReminder(days[1], 3, false, reminded, sizeof reminded);
    EXPECT_STREQ(reminded, "Reminded: Dhuhr 12:11, Asr 15:35");
}

// London on 1 March 2024, whose report line reads 04:48 06:45 12:13 15:04 17:41 19:11.
TEST(TodayTexts, TheDatesTheTimesAndTheNextPrayer)
{
    DayTimes days[3];
    ComputeDaysAround(51.51, -0.13, TimesClock{-1, 0}, nullptr, 2024, 3, 1, 0, days);
    EXPECT_EQ(days[0].month, 2);
    EXPECT_EQ(days[0].day, 29);
    EXPECT_EQ(days[2].day, 2);
    TodayTexts texts;
    BuildTodayTexts(days, Utc(61, 13.0), &texts);
    EXPECT_STREQ(texts.gregorianDate, "Friday 1 March 2024");
    EXPECT_STREQ(texts.hijriDate, "20 Sha\xCA\xBB" "ban 1445 AH");
    const char* const report[kTimesPerDay] = {"04:48", "06:45", "12:13", "15:04", "17:41", "19:11"};
    for (int i = 0; i < kTimesPerDay; ++i) EXPECT_STREQ(texts.times[i], report[i]) << i;
    EXPECT_EQ(texts.nextSlot, 3);
    EXPECT_EQ(std::string(texts.next).rfind("Next: Asr at 15:04, in 2:0", 0), 0u) << texts.next;
    EXPECT_STREQ(texts.tip, "Dovenar - next: Asr at 15:04");

    BuildTodayTexts(days, Utc(61, 21.0), &texts);
    EXPECT_EQ(texts.nextSlot, -1);
    EXPECT_EQ(std::string(texts.next).rfind("Next: Fajr at 04:4", 0), 0u) << texts.next;
    EXPECT_NE(std::string(texts.next).find(" tomorrow, in 7:4"), std::string::npos) << texts.next;

    int y, m, d;
    CivilDateAt(Utc(61, 23.5), 60, &y, &m, &d);
    EXPECT_EQ(d, 2) << "half past midnight an hour east";
    CivilDateAt(Utc(61, 0.5), -60, &y, &m, &d);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(d, 29);
}

// On London's own zone, the day the clocks go forward (31 March 2024, 01:00 UTC): the
// morning's times are on summer time, the day says the clocks change, and a wall time of
// the day names the right instant.
TEST(TodayTexts, OnAZoneAcrossItsClockChange)
{
    TimesClock london = {FindZone("Europe/London"), 0};
    ASSERT_GE(london.zone, 0);
    DayTimes days[3];
    ComputeDaysAround(51.51, -0.13, london, nullptr, 2024, 3, 31, 0, days);
    EXPECT_FALSE(days[0].clockChanges);
    EXPECT_TRUE(days[1].clockChanges);
    EXPECT_EQ(days[0].noonOffsetMinutes, 0);
    EXPECT_EQ(days[1].noonOffsetMinutes, 60);
    for (int i = 0; i < kTimesPerDay; ++i) EXPECT_EQ(days[1].offsetMinutes[i], 60) << i;
    // Dawn is an hour later on the clock than the day before's, less a few minutes.
    EXPECT_GT(days[1].times[0] - days[0].times[0], 0.9);
    EXPECT_LT(days[1].times[0] - days[0].times[0], 1.0);
    EXPECT_EQ(InstantOnClock(london, 2024, 3, 31, 12.0), Utc(kMarch30 + 1, 11.0));
    EXPECT_EQ(InstantOnClock(london, 2024, 3, 30, 12.0), Utc(kMarch30, 12.0));
    int y, m, d;
    CivilDateOnClock(Utc(kMarch30 + 1, 23.5), london, &y, &m, &d);
    EXPECT_EQ(m, 4) << "half past eleven UTC is half past midnight on 1 April in summer time";
    EXPECT_EQ(d, 1);
}
