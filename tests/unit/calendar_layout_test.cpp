// links: dovenar_calendar engine
#include "dovenar/calendar/calendar_layout.h"

#include "engine/gregorian_calendar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The grid controls are 86 x 56 dialog units: 129 x 91 pixels with the 8-point font.
const int kWidth = 129;
const int kHeight = 91;

const GridText* FindNumber(const MonthGridLayout& layout, int day)
{
    std::string text = std::to_string(day);
    for (int i = 7; i < layout.textCount; ++i)
        if (text == layout.texts[i].text) return &layout.texts[i];
    return nullptr;
}

int CountInk(const MonthGridLayout& layout, GridInk ink)
{
    int count = 0;
    for (int i = 0; i < layout.textCount; ++i) count += layout.texts[i].ink == ink;
    return count;
}

}  // namespace

TEST(LayoutMonthGrid, FillsLinesAndWeekdayLetters)
{
    MonthGridLayout layout;
    LayoutMonthGrid(kWidth, kHeight, 30, 2, 0, &layout);
    EXPECT_EQ(layout.fills[0].left, 0);
    EXPECT_EQ(layout.fills[0].top, 0);
    EXPECT_EQ(layout.fills[0].right, kWidth);
    EXPECT_EQ(layout.fills[0].bottom, 17);
    EXPECT_EQ(layout.fills[1].top, 17);
    EXPECT_EQ(layout.fills[1].right, kWidth);
    EXPECT_EQ(layout.fills[1].bottom, kHeight);
    EXPECT_EQ(layout.fills[1].ink, kInkBody);
    for (int i = 0; i < 6; ++i) {
        const GridLine& vertical = layout.lines[i];
        EXPECT_EQ(vertical.x, 18 * (i + 1));
        EXPECT_EQ(vertical.y, 0);
        EXPECT_EQ(vertical.dx, 0);
        EXPECT_EQ(vertical.dy, kHeight);
        const GridLine& horizontal = layout.lines[6 + i];
        EXPECT_EQ(horizontal.x, 0);
        EXPECT_EQ(horizontal.y, 15 * (i + 1));
        EXPECT_EQ(horizontal.dx, kWidth);
        EXPECT_EQ(horizontal.dy, 0);
        EXPECT_EQ(vertical.ink, kInkLine);
        EXPECT_EQ(horizontal.width, 1);
    }
    const int letterX[7] = {6, 24, 42, 58, 78, 96, 114};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(layout.texts[i].text[0], "SMTWTFS"[i]);
        EXPECT_EQ(layout.texts[i].text[1], '\0');
        EXPECT_EQ(layout.texts[i].x, letterX[i]);
        EXPECT_EQ(layout.texts[i].y, 2);
        EXPECT_EQ(layout.texts[i].ink, kInkWeekdayLetter);
    }
}

// Where a day stands: columns by weekday, rows from 1; a two-digit number 2 pixels left
// of a one-digit one in the same column.
TEST(LayoutMonthGrid, DayPositions)
{
    struct Case { int length, firstWeekday, day, x, y; } cases[] = {
        {31, 6, 1, 113, 18},   // first day a Saturday: alone in row 1
        {31, 6, 2, 5, 30},     // the next day opens row 2
        {31, 6, 31, 21, 78},   // day 31 in row 6
        {30, 6, 30, 3, 78},    // 30 days need row 6 too
        {29, 6, 29, 111, 66},  // 29 days end in row 5
        {31, 0, 1, 5, 18},     {31, 0, 8, 5, 30},     {31, 0, 15, 3, 42},
        {28, 0, 28, 111, 54},  {31, 3, 4, 113, 18},   {31, 3, 11, 111, 30},
    };
    for (const Case& c : cases) {
        MonthGridLayout layout;
        LayoutMonthGrid(kWidth, kHeight, c.length, c.firstWeekday, 0, &layout);
        EXPECT_EQ(layout.textCount, 7 + c.length);
        const GridText* number = FindNumber(layout, c.day);
        ASSERT_NE(number, nullptr) << c.day;
        EXPECT_EQ(number->x, c.x) << "day " << c.day << " from weekday " << c.firstWeekday;
        EXPECT_EQ(number->y, c.y) << "day " << c.day << " from weekday " << c.firstWeekday;
    }
    MonthGridLayout layout;
    LayoutMonthGrid(kWidth, kHeight, 31, 6, 0, &layout);
    EXPECT_EQ(FindNumber(layout, 32), nullptr);
}

TEST(LayoutMonthGrid, TodayOnlyWhenAsked)
{
    MonthGridLayout layout;
    LayoutMonthGrid(kWidth, kHeight, 30, 1, 0, &layout);
    EXPECT_EQ(layout.fills[0].ink, kInkHeader);
    EXPECT_EQ(CountInk(layout, kInkToday), 0);
    EXPECT_EQ(CountInk(layout, kInkDayNumber), 30);

    LayoutMonthGrid(kWidth, kHeight, 30, 1, 15, &layout);
    EXPECT_EQ(layout.fills[0].ink, kInkTodayHeader);
    EXPECT_EQ(CountInk(layout, kInkToday), 1);
    EXPECT_EQ(FindNumber(layout, 15)->ink, kInkToday);
    EXPECT_EQ(FindNumber(layout, 14)->ink, kInkDayNumber);
    EXPECT_EQ(FindNumber(layout, 16)->ink, kInkDayNumber);

    // An empty grid (a Hijri month outside the table): letters, no numbers.
    LayoutMonthGrid(kWidth, kHeight, 0, 0, 0, &layout);
    EXPECT_EQ(layout.textCount, 7);
    EXPECT_EQ(layout.fills[0].ink, kInkHeader);
}

// Whatever today is, every month starts on its true weekday: every day of 1900..2100
// taken as today, leap Januaries and Februaries and the common years 1900 and 2100 among them.
TEST(ComputeMonthStartWeekdays, TrueWeekdayFromEveryToday)
{
    int failures = 0;
    for (int year = 1900; year <= 2100; ++year) {
        int expected[12];
        for (int m = 1; m <= 12; ++m) expected[m - 1] = DayOfWeek((int)GregorianToJulianDay(year, m, 1.5));
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= GregorianMonthLength(year, month); ++day) {
                int weekday = DayOfWeek((int)GregorianToJulianDay(year, month, day + 0.5));
                int16_t weekdays[12];
                ComputeMonthStartWeekdays(year, month, day, weekday, weekdays);
                for (int m = 0; m < 12; ++m) {
                    if (weekdays[m] != expected[m] && ++failures <= 10)
                        ADD_FAILURE() << "today " << year << "-" << month << "-" << day << ": month "
                                      << m + 1 << " starts on " << weekdays[m] << ", not " << expected[m];
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(CalendarMonth, GregorianYearOfToday)
{
    CalendarToday today;
    ComputeCalendarToday(2024, 2, 10, 6, &today);   // Saturday 10 February 2024
    CalendarMonthFigures february = CalendarMonth(today, kCalendarGregorian, 2);
    EXPECT_EQ(february.length, 29);
    EXPECT_EQ(february.firstWeekday, 4);
    EXPECT_EQ(february.todayDay, 10);
    CalendarMonthFigures june = CalendarMonth(today, kCalendarGregorian, 6);
    EXPECT_EQ(june.length, 30);
    EXPECT_EQ(june.firstWeekday, 6);   // a Saturday: day 30 stands in row 6
    EXPECT_EQ(june.todayDay, 0);

    ComputeCalendarToday(2023, 2, 10, 5, &today);
    EXPECT_EQ(CalendarMonth(today, kCalendarGregorian, 2).length, 28);
    EXPECT_EQ(CalendarMonth(today, kCalendarGregorian, 2).firstWeekday, 3);
}

// In Hijri mode today is the Hijri day in the Hijri month: 11 March 2024 is 1 Ramadan 1445.
TEST(CalendarMonth, HijriYearOfToday)
{
    CalendarToday today;
    ComputeCalendarToday(2024, 3, 11, 1, &today);
    EXPECT_EQ(today.hijriYear, 1445);
    struct Case { int month, length, firstWeekday, todayDay; } cases[] = {
        {1, 29, 3, 0},   // 1 Muharram 1445 = Wednesday 19 July 2023
        {3, 30, 6, 0},   // Gregorian March is not today's month in Hijri mode
        {8, 29, 0, 0},   {9, 30, 1, 1},   {10, 29, 3, 0},
    };
    for (const Case& c : cases) {
        CalendarMonthFigures figures = CalendarMonth(today, kCalendarHijri, c.month);
        EXPECT_EQ(figures.length, c.length) << c.month;
        EXPECT_EQ(figures.firstWeekday, c.firstWeekday) << c.month;
        EXPECT_EQ(figures.todayDay, c.todayDay) << c.month;
    }
    char text[16];
    FormatHijriYearText(today, text, sizeof text);
    EXPECT_STREQ(text, "1445");
    FormatGregorianYearText(today, text, sizeof text);
    EXPECT_STREQ(text, "2024");
}

// After the Hijri table: Hijri mode has empty grids and "-" as its year; Gregorian works.
TEST(CalendarMonth, TodayOutsideTheHijriTable)
{
    CalendarToday today;
    ComputeCalendarToday(2175, 3, 1, 3, &today);   // a Wednesday
    for (int m = 1; m <= 12; ++m) {
        CalendarMonthFigures figures = CalendarMonth(today, kCalendarHijri, m);
        EXPECT_EQ(figures.length, 0) << m;
        EXPECT_EQ(figures.todayDay, 0) << m;
    }
    EXPECT_STREQ(CalendarMonthTitle(kCalendarHijri, 1), "Muharram");
    char text[16];
    FormatHijriYearText(today, text, sizeof text);
    EXPECT_STREQ(text, "-");
    FormatGregorianYearText(today, text, sizeof text);
    EXPECT_STREQ(text, "2175");
    CalendarMonthFigures march = CalendarMonth(today, kCalendarGregorian, 3);
    EXPECT_EQ(march.length, 31);
    EXPECT_EQ(march.firstWeekday, 3);
    EXPECT_EQ(march.todayDay, 1);
}

TEST(CalendarMonthTitle, NamesOfBothCalendars)
{
    struct Case { int mode, month; const char* title; } cases[] = {
        {kCalendarHijri, 3, "Rabi\xCA\xBB I"},   {kCalendarHijri, 12, "Dhu\xCA\xBBl-Hijjah"},
        {kCalendarHijri, 9, "Ramadan"},         {kCalendarGregorian, 3, "March"},
        {kCalendarGregorian, 12, "December"},
    };
    for (const Case& c : cases) EXPECT_STREQ(CalendarMonthTitle(c.mode, c.month), c.title);
}
