// links: dovenar_calendar engine
// The calendar page away from today: other years, the Hijri date adjustment and the small
// numbers of the other calendar.
#include "dovenar/calendar/calendar_layout.h"
#include "engine/hijri_adjustment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 20 March 2024, a Wednesday, is 10 Ramadan 1445 in the Umm al-Qura table.
CalendarToday Today(int adjust = 0)
{
    CalendarToday today;
    ComputeAdjustedCalendarToday(2024, 3, 20, 3, adjust, &today);
    return today;
}

}  // namespace

TEST(CalendarYears, GregorianYearsOtherThanTodaysBeginOnTheirTrueWeekdays)
{
    struct Case {
        int year;
        int firstWeekday[12];
        int february;
    };
    const Case cases[] = {
        {2025, {3, 6, 6, 2, 4, 0, 2, 5, 1, 3, 6, 1}, 28},
        {2000, {6, 2, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5}, 29},
        {1583, {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}, 28},   // the first year the page shows
    };
    CalendarToday today = Today();
    for (const Case& c : cases) {
        for (int m = 1; m <= 12; ++m) {
            CalendarMonthFigures figures = CalendarMonthOfYear(today, kCalendarGregorian, c.year, m);
            EXPECT_EQ(figures.firstWeekday, c.firstWeekday[m - 1]) << c.year << "-" << m;
            EXPECT_EQ(figures.todayDay, 0) << "today is not in " << c.year;
        }
        EXPECT_EQ(CalendarMonthOfYear(today, kCalendarGregorian, c.year, 2).length, c.february);
    }
    // 31 December 9999, the last day shown, is a Friday.
    EXPECT_EQ(CalendarMonthOfYear(today, kCalendarGregorian, 9999, 12).firstWeekday, 3);
    EXPECT_EQ(CalendarMonthOfYear(today, kCalendarGregorian, 2024, 3).todayDay, 20);
}

TEST(CalendarYears, YearsTypedOrSteppedStayWhereTheTablesAnswer)
{
    struct Case {
        int mode;
        const char* text;
        bool read;
        int year;
    };
    const Case cases[] = {
        {kCalendarHijri, "1447", true, 1447},   {kCalendarHijri, "1300", true, 1300},
        {kCalendarHijri, "1600", true, 1600},   {kCalendarHijri, "1299", false, 0},
        {kCalendarHijri, "1601", false, 0},     {kCalendarHijri, "2024", false, 0},
        {kCalendarGregorian, " 2024 ", true, 2024}, {kCalendarGregorian, "1583", true, 1583},
        {kCalendarGregorian, "9999", true, 9999}, {kCalendarGregorian, "1582", false, 0},
        {kCalendarGregorian, "10000", false, 0}, {kCalendarGregorian, "-2024", false, 0},
        {kCalendarGregorian, "0x7E8", false, 0}, {kCalendarGregorian, "20 24", false, 0},
        {kCalendarGregorian, "", false, 0},      {kCalendarGregorian, "99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int year = 0;
        EXPECT_EQ(ParseCalendarYear(c.mode, c.text, &year), c.read) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
    }
    EXPECT_EQ(StepCalendarYear(kCalendarHijri, 1600, 1), 1600);
    EXPECT_EQ(StepCalendarYear(kCalendarHijri, 1300, -1), 1300);
    EXPECT_EQ(StepCalendarYear(kCalendarHijri, 0, 1), 1300);   // today outside the table
    EXPECT_EQ(StepCalendarYear(kCalendarGregorian, 9999, 1), 9999);
    EXPECT_EQ(StepCalendarYear(kCalendarGregorian, 2024, -1), 2023);
}

TEST(CalendarYears, TheOtherBoxShowsTheOtherCalendarsYearOnTodaysDate)
{
    struct Case {
        int mode;
        int year;
        const char* gregorian;
        const char* hijri;
    };
    const Case cases[] = {
        {kCalendarGregorian, 2024, "2024", "1445"},  // today's year: as it always was
        {kCalendarHijri, 1445, "2024", "1445"},
        {kCalendarGregorian, 2025, "2025", "1446"},  // 20 March 2025 is 20 Ramadan 1446
        {kCalendarHijri, 1446, "2025", "1446"},      // 10 Ramadan 1446 is 10 March 2025
        {kCalendarHijri, 1300, "1883", "1300"},
        {kCalendarGregorian, 2200, "2200", "-"},     // beyond the Hijri table
    };
    CalendarToday today = Today();
    for (const Case& c : cases) {
        char gregorian[16], hijri[16];
        FormatShownYearTexts(today, c.mode, c.year, gregorian, hijri, sizeof gregorian);
        EXPECT_STREQ(gregorian, c.gregorian) << c.year;
        EXPECT_STREQ(hijri, c.hijri) << c.year;
    }
}

// The adjustment moves every Hijri date by whole days and leaves the weekdays of the civil
// days alone; 0 is the table itself.
TEST(CalendarYears, TheHijriAdjustmentShiftsTodayAndTheMonthsByWholeDays)
{
    struct Case {
        int adjust;
        int hijriDay;          // shown for 20 March 2024
        int ramadanWeekday;    // weekday of the civil day that shows 1 Ramadan 1445
    };
    const Case cases[] = {{-2, 8, 3}, {-1, 9, 2}, {0, 10, 1}, {1, 11, 0}, {2, 12, 6}};
    for (const Case& c : cases) {
        CalendarToday today = Today(c.adjust);
        EXPECT_EQ(today.hijriYear, 1445);
        EXPECT_EQ(today.hijriMonth, 9);
        EXPECT_EQ(today.hijriDay, c.hijriDay) << c.adjust;
        CalendarMonthFigures ramadan = CalendarMonthOfYear(today, kCalendarHijri, 1445, 9);
        EXPECT_EQ(ramadan.firstWeekday, c.ramadanWeekday) << c.adjust;
        EXPECT_EQ(ramadan.length, 30);
        EXPECT_EQ(ramadan.todayDay, c.hijriDay);
        int hy, hm, hd, weekday;
        GregorianToAdjustedHijri(2024, 3, 20, c.adjust, &hy, &hm, &hd, &weekday);
        EXPECT_EQ(weekday, 3) << "a Wednesday whatever the adjustment";
    }
    // Past the table's last day (25 November 2174) a shifted date has no Hijri date.
    int hy, hm, hd, weekday;
    EXPECT_EQ(GregorianToAdjustedHijri(2174, 11, 25, 0, &hy, &hm, &hd, &weekday), 0);
    EXPECT_EQ(GregorianToAdjustedHijri(2174, 11, 25, 1, &hy, &hm, &hd, &weekday), 1);
    EXPECT_EQ(hy, 0);
}

TEST(CalendarYears, TheOtherCalendarsDaysOfAMonth)
{
    CalendarToday today = Today();
    int days[31];
    CalendarOtherDays(today, kCalendarGregorian, 2024, 3, days);
    EXPECT_EQ(days[9], 29);    // 10 March: 29 Sha'ban
    EXPECT_EQ(days[10], 1);    // 11 March: 1 Ramadan
    EXPECT_EQ(days[19], 10);
    EXPECT_EQ(days[30], 21);

    CalendarOtherDays(today, kCalendarHijri, 1445, 9, days);
    EXPECT_EQ(days[0], 11);    // 1 Ramadan: 11 March
    EXPECT_EQ(days[20], 31);
    EXPECT_EQ(days[21], 1);    // 22 Ramadan: 1 April
    EXPECT_EQ(days[29], 9);

    CalendarToday ahead = Today(1);
    CalendarOtherDays(ahead, kCalendarGregorian, 2024, 3, days);
    EXPECT_EQ(days[9], 1);     // one day ahead: 10 March shows 1 Ramadan

    CalendarOtherDays(today, kCalendarGregorian, 2200, 1, days);
    for (int d = 0; d < 31; ++d) EXPECT_EQ(days[d], 0) << "no Hijri date beyond the table";
}

TEST(CalendarYears, SmallNumbersStandAtTheRightOfTheirCellsAndOnlyWhenAsked)
{
    int otherDays[31] = {0};
    for (int d = 0; d < 30; ++d) otherDays[d] = d + 11 > 31 ? d - 20 : d + 11;
    otherDays[29] = 0;   // an answerless day draws nothing
    MonthGridLayout plain, both;
    LayoutMonthGrid(129, 91, 30, 2, 10, &plain);
    LayoutMonthGridWithOtherDays(129, 91, 30, 2, 10, otherDays, &both);
    EXPECT_EQ(plain.textCount, 7 + 30);
    EXPECT_EQ(both.textCount, 7 + 30 + 29);
    for (int i = 0; i < plain.textCount; ++i) EXPECT_FALSE(plain.texts[i].small);

    // Day 1 in column 2 with its small 11 beside it, in the cell's right half.
    const GridText& one = both.texts[7];
    const GridText& eleven = both.texts[8];
    EXPECT_STREQ(one.text, "1");
    EXPECT_EQ(one.x, 18 * 2 + 1);
    EXPECT_STREQ(eleven.text, "11");
    EXPECT_TRUE(eleven.small);
    EXPECT_EQ(eleven.ink, kInkOtherDay);
    EXPECT_GT(eleven.x, one.x + 4);
    EXPECT_LE(eleven.x + 8, 18 * 3);
    int today = 0;
    for (int i = 0; i < both.textCount; ++i) today += both.texts[i].ink == kInkToday;
    EXPECT_EQ(today, 1);
}

namespace {

// What "Small Fonts" measures under Wine (GetTextExtentPoint32 on the page's fonts): at 10
// pixels each digit is 6 wide and the text 10 high; at 7 pixels, 4 wide and 7 high.
struct TypeExtent {
    int digitWidth, height;
};
const TypeExtent kMeasuredDayNumber = {6, 10};
const TypeExtent kMeasuredOtherDay = {4, 7};
// A month grid's client area on the page as Wine lays out its template (measured).
const int kPageGridWidth = 149, kPageGridHeight = 89;

struct Box {
    int left, top, right, bottom;   // right and bottom excluded
};

Box TextBox(const GridText& text, TypeExtent type)
{
    int length = (int)std::string(text.text).size();
    return {text.x, text.y, text.x + type.digitWidth * length, text.y + type.height};
}

// No pixel of one text's box in the other's (the boxes may meet: the type's own margins
// keep the inks apart, which the GUI test looks at).
bool Apart(const Box& a, const Box& b)
{
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

}  // namespace

// Every day of every month of a few years: the day number in its cell's top left corner,
// the other calendar's in its bottom right, the two texts apart and clear of the cell's
// lines.
TEST(CalendarYears, BothNumbersOfACellKeepApartInTheirOwnCorners)
{
    CalendarToday today = Today();
    struct Shown {
        int mode, year;
    };
    const Shown shown[] = {{kCalendarGregorian, 2024}, {kCalendarGregorian, 2027}, {kCalendarHijri, 1445},
                           {kCalendarHijri, 1446}};
    int pairs = 0;
    for (const Shown& s : shown) {
        for (int month = 1; month <= 12; ++month) {
            CalendarMonthFigures figures = CalendarMonthOfYear(today, s.mode, s.year, month);
            int otherDays[31];
            CalendarOtherDays(today, s.mode, s.year, month, otherDays);
            MonthGridLayout layout;
            LayoutMonthGridWithOtherDays(kPageGridWidth, kPageGridHeight, figures.length, figures.firstWeekday,
                                         figures.todayDay, otherDays, &layout);
            // The cells' left edges: the grid's and the vertical lines' (the first six lines).
            int edges[8] = {0};
            for (int i = 0; i < 6; ++i) edges[i + 1] = layout.lines[i].x;
            edges[7] = kPageGridWidth;
            for (int i = 7; i + 1 < layout.textCount; ++i) {
                const GridText& day = layout.texts[i];
                const GridText& other = layout.texts[i + 1];
                if (day.small || !other.small) continue;
                SCOPED_TRACE(testing::Message() << "mode " << s.mode << " " << s.year << "-" << month << " day "
                                                << day.text << " with " << other.text);
                Box a = TextBox(day, kMeasuredDayNumber);
                Box b = TextBox(other, kMeasuredOtherDay);
                EXPECT_TRUE(Apart(a, b));
                int column = 0;
                while (column < 6 && edges[column + 1] <= a.left) ++column;
                EXPECT_GT(a.left, edges[column]);            // clear of the line on its left
                EXPECT_LE(b.right, edges[column + 1]);       // and of the one on its right
                EXPECT_GT(b.left, a.left);                   // its own corner: right of and below
                EXPECT_GT(b.top, a.top);
                EXPECT_LE(b.bottom, kPageGridHeight);
                ++pairs;
            }
        }
    }
    EXPECT_GT(pairs, 4 * 354);
}
