#include "dovenar/calendar/calendar_layout.h"

#include "common/calendar_names.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"

#include <cstdio>

static const int kDaysPerWeek = 7;
static const int kMonthsPerYear = 12;

// Weekday `days` days after `weekday` (before it for a negative count).
static int StepWeekday(int weekday, int days)
{
    int stepped = (weekday + days) % kDaysPerWeek;
    return stepped < 0 ? stepped + kDaysPerWeek : stepped;
}

void ComputeMonthStartWeekdays(int year, int month, int day, int weekday, int16_t weekdays[12])
{
    int first = StepWeekday(weekday, -(day - 1));
    for (int m = month - 1; m >= 1; --m) first = StepWeekday(first, -GregorianMonthLength(year, m));
    weekdays[0] = (int16_t)first;
    for (int m = 1; m < kMonthsPerYear; ++m)
        weekdays[m] = (int16_t)StepWeekday(weekdays[m - 1], GregorianMonthLength(year, m));
}

void ComputeCalendarToday(int year, int month, int day, int weekday, CalendarToday* today)
{
    ComputeMonthStartWeekdays(year, month, day, weekday, today->monthStartWeekdays);
    today->gregorianYear = year;
    today->gregorianMonth = month;
    today->gregorianDay = day;
    int unusedWeekday;
    GregorianToHijri(year, month, day, &today->hijriYear, &today->hijriMonth, &today->hijriDay,
                     &unusedWeekday);
}

CalendarMonthFigures CalendarMonth(const CalendarToday& today, int mode, int month)
{
    CalendarMonthFigures figures = {0, 0, 0};
    if (mode == kCalendarHijri) {
        // Outside the table the Hijri year is 0: its grids stay empty.
        figures.length = HijriMonthLength(today.hijriYear, month);
        if (figures.length == 0) return figures;
        figures.firstWeekday = DayOfWeek((int)HijriToJulianDay(today.hijriYear, month, 1));
        if (month == today.hijriMonth) figures.todayDay = today.hijriDay;
    } else {
        figures.length = GregorianMonthLength(today.gregorianYear, month);
        figures.firstWeekday = today.monthStartWeekdays[month - 1];
        if (month == today.gregorianMonth) figures.todayDay = today.gregorianDay;
    }
    return figures;
}

const char* CalendarMonthTitle(int mode, int month)
{
    return mode == kCalendarHijri ? HijriMonthNames[month] : GregorianMonthNames[month];
}

void FormatGregorianYearText(const CalendarToday& today, char* text, int size)
{
    std::snprintf(text, size, "%d", today.gregorianYear);
}

void FormatHijriYearText(const CalendarToday& today, char* text, int size)
{
    if (today.hijriYear == 0)
        std::snprintf(text, size, "-");
    else
        std::snprintf(text, size, "%d", today.hijriYear);
}

// Grid geometry in pixels.
static const int kHeaderHeight = 17;        // header strip, holds the weekday letters
static const int kCellWidth = 18;           // columns, and the vertical lines' spacing
static const int kLineSpacing = 15;         // horizontal lines; they do not follow the rows
static const int kVerticalLines = 6;
static const int kHorizontalLines = 6;
static const int kLineWidth = 1;
static const int kLetterX = 6;              // x of letter i: 6 + 18 * i
static const int kLetterY = 2;
static const int kWednesdayLetterX = 58;    // the W stands two pixels left of its place
static const int kWednesday = 3;
static const int kRowHeight = 12;           // y of row r: 12 * r + 6, rows from 1
static const int kNumberY = 6;
static const int kNumberX = 7;              // x: 18 * column + 7 - 2 * digits
static const int kDigitShift = 2;
static const char kWeekdayLetters[] = "SMTWTFS";

void LayoutMonthGrid(int width, int height, int length, int firstWeekday, int todayDay,
                     MonthGridLayout* layout)
{
    layout->fills[0] = {0, 0, width, kHeaderHeight, todayDay > 0 ? kInkTodayHeader : kInkHeader};
    layout->fills[1] = {0, kHeaderHeight, width, height, kInkBody};

    int line = 0;
    for (int i = 1; i <= kVerticalLines; ++i)
        layout->lines[line++] = {kCellWidth * i, 0, 0, height, kInkLine, kLineWidth};
    for (int i = 1; i <= kHorizontalLines; ++i)
        layout->lines[line++] = {0, kLineSpacing * i, width, 0, kInkLine, kLineWidth};

    int count = 0;
    for (int i = 0; i < kDaysPerWeek; ++i) {
        GridText& letter = layout->texts[count++];
        letter.x = i == kWednesday ? kWednesdayLetterX : kLetterX + kCellWidth * i;
        letter.y = kLetterY;
        letter.text[0] = kWeekdayLetters[i];
        letter.text[1] = '\0';
        letter.ink = kInkWeekdayLetter;
    }

    if (length > 31) length = 31;
    for (int day = 1; day <= length; ++day) {
        int cell = firstWeekday + day - 1;
        int column = cell % kDaysPerWeek;
        int row = cell / kDaysPerWeek + 1;
        GridText& number = layout->texts[count++];
        std::snprintf(number.text, sizeof number.text, "%d", day);
        int digits = day < 10 ? 1 : 2;
        number.x = kCellWidth * column + kNumberX - kDigitShift * digits;
        number.y = kRowHeight * row + kNumberY;
        number.ink = day == todayDay ? kInkToday : kInkDayNumber;
    }
    layout->textCount = count;
}
