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
    int hijriAdjustDays;                   // the user's Hijri date adjustment, -2 to +2
};

// Fills `today` from the clock's date and weekday.
void ComputeCalendarToday(int year, int month, int day, int weekday, CalendarToday* today);

// The same with the user's Hijri date adjustment (see engine/hijri_adjustment.h): every
// Hijri date, today's and the grids', is shifted by it. 0 is ComputeCalendarToday.
void ComputeAdjustedCalendarToday(int year, int month, int day, int weekday, int hijriAdjustDays,
                                  CalendarToday* today);

// The years the page can show: the Gregorian years 1583 to 9999, the Hijri years of the
// table (1300 to 1600).
static const int kCalendarFirstGregorianYear = 1583;
static const int kCalendarLastGregorianYear = 9999;
bool IsCalendarYear(int mode, int year);

// Today's year in the mode's calendar.
int CalendarTodayYear(const CalendarToday& today, int mode);

// The year `steps` years from `year` in the mode's calendar, kept within the years the
// page can show.
int StepCalendarYear(int mode, int year, int steps);

// Reads a typed year; false unless it is a whole decimal number the page can show.
bool ParseCalendarYear(int mode, const char* text, int* year);

// The figures of month m (1..12) of today's year in the given mode. Outside the Hijri
// table the Hijri months have length 0 (an empty grid) and no today.
struct CalendarMonthFigures {
    int length;         // days, 0 for an empty grid
    int firstWeekday;   // weekday of day 1
    int todayDay;       // today's day when this is today's month, else 0
};
CalendarMonthFigures CalendarMonth(const CalendarToday& today, int mode, int month);

// The figures of month m of any year the page can show; today is picked out only in
// today's year.
CalendarMonthFigures CalendarMonthOfYear(const CalendarToday& today, int mode, int year, int month);

// The other calendar's day number of every day of month m of `year` (entry d - 1 for day
// d; 0 where the other calendar does not answer), for the small numbers in the cells.
void CalendarOtherDays(const CalendarToday& today, int mode, int year, int month, int otherDays[31]);

// Title of month m (1..12) in the given mode.
const char* CalendarMonthTitle(int mode, int month);

// Year texts: "%d"; the Hijri year is "-" when today lies outside the Hijri table.
void FormatGregorianYearText(const CalendarToday& today, char* text, int size);
void FormatHijriYearText(const CalendarToday& today, char* text, int size);

// Year texts while `year` of the mode's calendar is shown: that year in the mode's box,
// and in the other box the other calendar's year on today's month and day of that year
// (today's years when the year shown is today's).
void FormatShownYearTexts(const CalendarToday& today, int mode, int year, char* gregorianText,
                          char* hijriText, int size);

// The inks of a grid; the page maps them to the shared drawing objects.
enum GridInk {
    kInkTodayHeader,    // MauveBrush, RGB(192, 128, 192)
    kInkHeader,         // GreenBrush, RGB(0, 164, 0)
    kInkBody,           // LightBrush
    kInkLine,           // MenuColor
    kInkWeekdayLetter,  // HighlightColor
    kInkDayNumber,      // DarkShadowColor
    kInkToday,          // RedColor
    kInkOtherDay,       // the other calendar's day number, in small type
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
    char text[16];   // UTF-8: a weekday's letter or a day's number in the language's digits
    GridInk ink;
    bool small;  // drawn in the small font of the other calendar's numbers
};

static const int kGridFillCount = 2;
static const int kGridLineCount = 12;
static const int kGridMaxTexts = 7 + 31 + 31;

// One month grid, drawn in this order: fills, lines, texts. The column heads are the
// language's weekday letters (CLDR's stand-alone narrow names), the day numbers in its
// digits unless Western digits were asked for (common/messages.h: the language in use).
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

// The type of the grids: "Small Fonts" of these heights in pixels, and the width of each
// of its digits at that height (measured with GetTextExtentPoint32 under Wine on the page's
// fonts: the digits are all as wide).
static const int kDayNumberFontHeight = 10;
static const int kDayNumberDigitWidth = 6;
static const int kOtherDayFontHeight = 7;
static const int kOtherDayDigitWidth = 4;

// The same grid with the other calendar's day numbers in small type in the bottom right
// corner of each cell (otherDays as CalendarOtherDays gives them; a 0 entry draws
// nothing); the day numbers then stand in the top left corner, and the cells share the
// grid's width so that the two numbers keep apart.
void LayoutMonthGridWithOtherDays(int width, int height, int length, int firstWeekday, int todayDay,
                                  const int otherDays[31], MonthGridLayout* layout);
