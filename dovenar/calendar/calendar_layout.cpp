#include "dovenar/calendar/calendar_layout.h"

#include "common/messages.h"
#include "common/calendar_names.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_adjustment.h"
#include "engine/hijri_calendar.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    ComputeAdjustedCalendarToday(year, month, day, weekday, 0, today);
}

void ComputeAdjustedCalendarToday(int year, int month, int day, int weekday, int hijriAdjustDays,
                                  CalendarToday* today)
{
    ComputeMonthStartWeekdays(year, month, day, weekday, today->monthStartWeekdays);
    today->gregorianYear = year;
    today->gregorianMonth = month;
    today->gregorianDay = day;
    today->hijriAdjustDays = hijriAdjustDays;
    int unusedWeekday;
    GregorianToAdjustedHijri(year, month, day, hijriAdjustDays, &today->hijriYear, &today->hijriMonth,
                             &today->hijriDay, &unusedWeekday);
}

bool IsCalendarYear(int mode, int year)
{
    if (mode == kCalendarHijri) return year >= kHijriTableFirstYear && year <= kHijriTableLastYear;
    return year >= kCalendarFirstGregorianYear && year <= kCalendarLastGregorianYear;
}

int CalendarTodayYear(const CalendarToday& today, int mode)
{
    return mode == kCalendarHijri ? today.hijriYear : today.gregorianYear;
}

int StepCalendarYear(int mode, int year, int steps)
{
    int first = mode == kCalendarHijri ? kHijriTableFirstYear : kCalendarFirstGregorianYear;
    int last = mode == kCalendarHijri ? kHijriTableLastYear : kCalendarLastGregorianYear;
    long stepped = (long)year + steps;
    if (stepped < first) return first;
    if (stepped > last) return last;
    return (int)stepped;
}

bool ParseCalendarYear(int mode, const char* text, int* year)
{
    while (*text == ' ') ++text;
    if (*text < '0' || *text > '9') return false;
    char* end;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    while (*end == ' ') ++end;
    if (errno != 0 || *end != '\0' || value > kCalendarLastGregorianYear) return false;
    if (!IsCalendarYear(mode, (int)value)) return false;
    *year = (int)value;
    return true;
}

// Weekday of day 1 of a Gregorian month of any year the page shows.
static int GregorianMonthStartWeekday(int year, int month)
{
    return DayOfWeek((int)(GregorianToJulianDay(year, month, 1) + 0.5));
}

CalendarMonthFigures CalendarMonth(const CalendarToday& today, int mode, int month)
{
    return CalendarMonthOfYear(today, mode, CalendarTodayYear(today, mode), month);
}

CalendarMonthFigures CalendarMonthOfYear(const CalendarToday& today, int mode, int year, int month)
{
    CalendarMonthFigures figures = {0, 0, 0};
    bool todaysYear = year == CalendarTodayYear(today, mode);
    if (mode == kCalendarHijri) {
        // Outside the table the Hijri year is 0: its grids stay empty.
        figures.length = HijriMonthLength(year, month);
        if (figures.length == 0) return figures;
        figures.firstWeekday = DayOfWeek((int)AdjustedHijriToJulianDay(year, month, 1, today.hijriAdjustDays));
        if (todaysYear && month == today.hijriMonth) figures.todayDay = today.hijriDay;
    } else {
        figures.length = GregorianMonthLength(year, month);
        // Today's year keeps the weekdays counted from the clock's own.
        figures.firstWeekday = todaysYear ? today.monthStartWeekdays[month - 1]
                                          : GregorianMonthStartWeekday(year, month);
        if (todaysYear && month == today.gregorianMonth) figures.todayDay = today.gregorianDay;
    }
    return figures;
}

void CalendarOtherDays(const CalendarToday& today, int mode, int year, int month, int otherDays[31])
{
    for (int d = 0; d < 31; ++d) otherDays[d] = 0;
    if (mode == kCalendarHijri) {
        int length = HijriMonthLength(year, month);
        double first = AdjustedHijriToJulianDay(year, month, 1, today.hijriAdjustDays);
        if (length == 0 || std::isnan(first)) return;
        for (int d = 1; d <= length; ++d) {
            int gy, gm, gd;
            JulianDayToGregorian(first + d - 1 - 0.5, &gy, &gm, &gd);
            otherDays[d - 1] = gd;
        }
    } else {
        int length = GregorianMonthLength(year, month);
        for (int d = 1; d <= length; ++d) {
            int hy, hm, hd, weekday;
            if (GregorianToAdjustedHijri(year, month, d, today.hijriAdjustDays, &hy, &hm, &hd, &weekday) == 0)
                otherDays[d - 1] = hd;
        }
    }
}

const char* CalendarMonthTitle(int mode, int month)
{
    return mode == kCalendarHijri ? CldrHijriMonth(LanguageNames(), month) : CldrGregorianMonth(LanguageNames(), month);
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

void FormatShownYearTexts(const CalendarToday& today, int mode, int year, char* gregorianText,
                          char* hijriText, int size)
{
    if (year == CalendarTodayYear(today, mode)) {
        FormatGregorianYearText(today, gregorianText, size);
        FormatHijriYearText(today, hijriText, size);
        return;
    }
    int otherYear = 0;
    if (mode == kCalendarHijri) {
        // Today's Hijri month and day in the year shown, day 30 of a short month as its 29.
        int month = today.hijriMonth > 0 ? today.hijriMonth : 1;
        int day = today.hijriDay > 0 ? today.hijriDay : 1;
        int length = HijriMonthLength(year, month);
        if (day > length) day = length;
        double n = AdjustedHijriToJulianDay(year, month, day, today.hijriAdjustDays);
        int gm, gd;
        if (!std::isnan(n)) JulianDayToGregorian(n - 0.5, &otherYear, &gm, &gd);
        std::snprintf(hijriText, size, "%d", year);
        std::snprintf(gregorianText, size, "%d", otherYear);
    } else {
        int day = today.gregorianDay;
        int length = GregorianMonthLength(year, today.gregorianMonth);
        if (day > length) day = length;
        int hm, hd, weekday;
        if (GregorianToAdjustedHijri(year, today.gregorianMonth, day, today.hijriAdjustDays, &otherYear,
                                     &hm, &hd, &weekday) != 0)
            otherYear = 0;
        std::snprintf(gregorianText, size, "%d", year);
        if (otherYear == 0)
            std::snprintf(hijriText, size, "-");
        else
            std::snprintf(hijriText, size, "%d", otherYear);
    }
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

// Both calendars: the cells share the grid's width (never narrower than the plain grid's),
// the day number stands in the cell's top left corner and the other calendar's in its
// bottom right, in a type small enough that the two never touch (see
// kOtherDayFontHeight and the digit widths measured in calendar_layout.h).
static const int kShiftedNumberX = 1;       // the day number one pixel in from the cell's left line
static const int kOtherDayMargin = 0;       // the small number ends at the right line

// A day's number in the digits of the language in use.
static void DayNumberText(int day, char* text, std::size_t size)
{
    char western[4];
    std::snprintf(western, sizeof western, "%d", day);
    std::snprintf(text, size, "%s", InLocalDigits(western).c_str());
}

static int BothCellWidth(int width)
{
    int shared = width / kDaysPerWeek;
    return shared > kCellWidth ? shared : kCellWidth;
}

static void LayoutGrid(int width, int height, int length, int firstWeekday, int todayDay,
                       const int* otherDays, MonthGridLayout* layout)
{
    layout->fills[0] = {0, 0, width, kHeaderHeight, todayDay > 0 ? kInkTodayHeader : kInkHeader};
    layout->fills[1] = {0, kHeaderHeight, width, height, kInkBody};
    int cellWidth = otherDays ? BothCellWidth(width) : kCellWidth;

    int line = 0;
    for (int i = 1; i <= kVerticalLines; ++i)
        layout->lines[line++] = {cellWidth * i, 0, 0, height, kInkLine, kLineWidth};
    for (int i = 1; i <= kHorizontalLines; ++i)
        layout->lines[line++] = {0, kLineSpacing * i, width, 0, kInkLine, kLineWidth};

    int count = 0;
    for (int i = 0; i < kDaysPerWeek; ++i) {
        GridText& letter = layout->texts[count++];
        letter.x = i == kWednesday ? kWednesdayLetterX - kCellWidth * kWednesday + cellWidth * kWednesday
                                   : kLetterX + cellWidth * i;
        letter.y = kLetterY;
        std::snprintf(letter.text, sizeof letter.text, "%s", CldrWeekdayLetter(LanguageNames(), i));
        letter.ink = kInkWeekdayLetter;
        letter.small = false;
    }

    if (length > 31) length = 31;
    for (int day = 1; day <= length; ++day) {
        int cell = firstWeekday + day - 1;
        int column = cell % kDaysPerWeek;
        int row = cell / kDaysPerWeek + 1;
        GridText& number = layout->texts[count++];
        DayNumberText(day, number.text, sizeof number.text);
        int digits = day < 10 ? 1 : 2;
        number.x = otherDays ? cellWidth * column + kShiftedNumberX
                             : kCellWidth * column + kNumberX - kDigitShift * digits;
        number.y = kRowHeight * row + kNumberY;
        number.ink = day == todayDay ? kInkToday : kInkDayNumber;
        number.small = false;
        if (!otherDays || otherDays[day - 1] <= 0 || otherDays[day - 1] > 31) continue;
        GridText& other = layout->texts[count++];
        DayNumberText(otherDays[day - 1], other.text, sizeof other.text);
        int otherDigits = otherDays[day - 1] < 10 ? 1 : 2;
        other.x = cellWidth * (column + 1) - kOtherDayMargin - kOtherDayDigitWidth * otherDigits;
        other.y = number.y + kRowHeight - kOtherDayFontHeight;
        if (other.y > height - kOtherDayFontHeight) other.y = height - kOtherDayFontHeight;   // the sixth row
        other.ink = kInkOtherDay;
        other.small = true;
    }
    layout->textCount = count;
}

void LayoutMonthGrid(int width, int height, int length, int firstWeekday, int todayDay,
                     MonthGridLayout* layout)
{
    LayoutGrid(width, height, length, firstWeekday, todayDay, nullptr, layout);
}

void LayoutMonthGridWithOtherDays(int width, int height, int length, int firstWeekday, int todayDay,
                                  const int otherDays[31], MonthGridLayout* layout)
{
    LayoutGrid(width, height, length, firstWeekday, todayDay, otherDays, layout);
}
