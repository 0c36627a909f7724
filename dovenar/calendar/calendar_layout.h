// The year calendar page without the window system: today's figures, each month's
// length, first weekday and today's day, the titles, the year texts, and one month grid
// as a list of fills, lines and texts in pixels of the grid control's client area. The
// page only draws these lists with GDI.
#pragma once

#include <cstdint>

// Which calendar the page shows (the values of the radio buttons' mode).
static const int kCalendarGregorian = 0;
static const int kCalendarHijri = 1;

// Weekday of day 1 of every month of year Y, entry m - 1 for month m, from today's date
// Y-M-D and its weekday W as the clock gives them (0 = Sunday .. 6 = Saturday).
void ComputeMonthStartWeekdays(int year, int month, int day, int weekday, int16_t weekdays[12]);

// What the page knows from the moment it was opened.
struct CalendarToday {
    int gregorianYear, gregorianMonth, gregorianDay;
    int hijriYear, hijriMonth, hijriDay;   // 0, 0, 0 when today lies outside the Hijri table
    int16_t monthStartWeekdays[12];
};

// Fills `today` from the clock's date and weekday.
void ComputeCalendarToday(int year, int month, int day, int weekday, CalendarToday* today);

// The figures of month m (1..12) of today's year in the given mode. Outside the Hijri
// table the Hijri months have length 0 (an empty grid) and no today.
struct CalendarMonthFigures {
    int length;         // days, 0 for an empty grid
    int firstWeekday;   // weekday of day 1
    int todayDay;       // today's day when this is today's month, else 0
};
CalendarMonthFigures CalendarMonth(const CalendarToday& today, int mode, int month);

// Title of month m (1..12) in the given mode.
const char* CalendarMonthTitle(int mode, int month);

// Year texts: "%d"; the Hijri year is "-" when today lies outside the Hijri table.
void FormatGregorianYearText(const CalendarToday& today, char* text, int size);
void FormatHijriYearText(const CalendarToday& today, char* text, int size);

// The inks of a grid; the page maps them to the shared drawing objects.
enum GridInk {
    kInkTodayHeader,    // MauveBrush, RGB(192, 128, 192)
    kInkHeader,         // GreenBrush, RGB(0, 164, 0)
    kInkBody,           // LightBrush
    kInkLine,           // MenuColor
    kInkWeekdayLetter,  // HighlightColor
    kInkDayNumber,      // DarkShadowColor
    kInkToday,          // RedColor
};

struct GridFill {
    int left, top, right, bottom;   // right and bottom excluded
    GridInk ink;
};

struct GridLine {
    int x, y, dx, dy;   // from (x, y) to (x + dx, y + dy)
    GridInk ink;
    int width;
};

struct GridText {
    int x, y;   // top left of the text
    char text[3];
    GridInk ink;
};

static const int kGridFillCount = 2;
static const int kGridLineCount = 12;
static const int kGridMaxTexts = 7 + 31;

// One month grid, drawn in this order: fills, lines, texts.
struct MonthGridLayout {
    GridFill fills[kGridFillCount];
    GridLine lines[kGridLineCount];
    GridText texts[kGridMaxTexts];
    int textCount;
};

// Lays out a grid of width x height pixels for a month of `length` days (0 to 31; 0
// gives no day numbers) whose day 1 falls on `firstWeekday`; `todayDay` is today's day
// when the month is today's month, else 0.
void LayoutMonthGrid(int width, int height, int length, int firstWeekday, int todayDay,
                     MonthGridLayout* layout);
