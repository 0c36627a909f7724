// The calendar page away from today's year: the year stepped and typed, the other
// calendar's day numbers and the Hijri date adjustment, both kept in the settings.
// clock: 2024-03-20 10:00:00 Europe/Zagreb
#include "tests/gui/calendar_grids.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <vector>

// 20 March 2024 is 10 Ramadan 1445 (month 9), whose day 1 is Monday 11 March.
static const COLORREF kRed = RGB(255, 0, 0);
static const COLORREF kMauve = RGB(192, 128, 192);
static const COLORREF kOtherDayBlue = RGB(0, 0, 160);

static void Type(HWND box, const char* text)
{
    SetText(box, "");
    SendMessageA(box, EM_SETSEL, 0, -1);
    for (const char* c = text; *c; ++c) SendMessageA(box, WM_CHAR, static_cast<WPARAM>(*c), 1);
}

static bool ShowsText(HWND page, int id, const char* expected)
{
    char text[32];
    GetText(GetDlgItem(page, id), text, sizeof text);
    return std::strcmp(text, expected) == 0;
}

static RECT WholeGrid(HWND window, HWND page, int month)
{
    SIZE size = GridSize(page, month);
    return GridRect(window, page, month, 0, 0, size.cx, size.cy);
}

static int CountColourInYear(const Capture& capture, HWND window, HWND page, COLORREF colour)
{
    int count = 0;
    for (int m = 1; m <= 12; ++m) count += CountColour(capture, WholeGrid(window, page, m), colour);
    return count;
}

// Next and previous year, a typed year, and "This year" back to today, in both calendars.
static void TheYearCanBeSteppedTypedAndReset()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    CHECK(ShowsText(page, IDC_CALENDAR_YEAR, "1445"));

    Click(GetDlgItem(page, IDC_CALENDAR_NEXT_YEAR));
    CHECK(ShowsText(page, IDC_CALENDAR_YEAR, "1446"));
    CHECK(ShowsText(page, IDC_CALENDAR_HIJRI_YEAR, "1446"));
    CHECK(ShowsText(page, IDC_CALENDAR_GREGORIAN_YEAR, "2025"));   // 10 Ramadan 1446: 10 March 2025
    Capture capture;
    // Not today's year: no red day and no mauve header anywhere.
    CHECK(WaitFor([&] {
        return CaptureWindow(program.window, &capture) &&
               CountColourInYear(capture, program.window, page, kRed) == 0 &&
               CountColourInYear(capture, program.window, page, kMauve) == 0;
    }));
    CHECK(SaveCapturePng(capture, "calendar_page_next_hijri_year"));

    Type(GetDlgItem(page, IDC_CALENDAR_YEAR), "1300");
    CHECK(ShowsText(page, IDC_CALENDAR_HIJRI_YEAR, "1300"));
    CHECK(ShowsText(page, IDC_CALENDAR_GREGORIAN_YEAR, "1883"));
    Click(GetDlgItem(page, IDC_CALENDAR_PREVIOUS_YEAR));            // the table's first year stays
    CHECK(ShowsText(page, IDC_CALENDAR_YEAR, "1300"));
    Type(GetDlgItem(page, IDC_CALENDAR_YEAR), "1601");               // beyond the table: nothing moves
    CHECK(ShowsText(page, IDC_CALENDAR_HIJRI_YEAR, "1300"));

    Click(GetDlgItem(page, IDC_CALENDAR_GREGORIAN));
    CHECK(ShowsText(page, IDC_CALENDAR_YEAR, "2024"));              // each calendar keeps its own year
    Click(GetDlgItem(page, IDC_CALENDAR_PREVIOUS_YEAR));
    CHECK(ShowsText(page, IDC_CALENDAR_GREGORIAN_YEAR, "2023"));
    CHECK(ShowsText(page, IDC_CALENDAR_HIJRI_YEAR, "1444"));        // 20 March 2023 lies in Sha'ban 1444
    // 2023 begins on a Sunday: day 1 in the first cell of January, nothing red.
    CHECK(WaitFor([&] {
        return CaptureWindow(program.window, &capture) &&
               CountColourInYear(capture, program.window, page, kRed) == 0;
    }));
    Click(GetDlgItem(page, IDC_CALENDAR_THIS_YEAR));
    CHECK(ShowsText(page, IDC_CALENDAR_GREGORIAN_YEAR, "2024"));
    CHECK(WaitFor([&] {   // today again: 20 March, a Wednesday in row 4, is red
        return CaptureWindow(program.window, &capture) &&
               CountColour(capture, CellRect(program.window, page, 3, 3, 4), kRed) >= 3;
    }));

    Click(GetDlgItem(page, IDC_CALENDAR_HIJRI));
    CHECK(ShowsText(page, IDC_CALENDAR_YEAR, "1300"));              // the Hijri year chosen before
    CHECK(CloseProgram(&program));
}

// Ink of the grids in a capture: the other calendar's blue (also where its smoothed edges
// blend with the cell's grey), and the grey of the day numbers' text, darker than the
// cell (the lines are lighter).
static const int kCellGrey = 227;
static bool IsOtherDayInk(COLORREF c)
{
    return GetBValue(c) > GetRValue(c) + 10 && GetBValue(c) > GetGValue(c) + 10;
}
static bool IsDayNumberInk(COLORREF c)
{
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    bool grey = r - g < 8 && g - r < 8 && g - b < 8 && b - g < 8;
    return (grey && r < kCellGrey - 12) || (r > g + 60 && r > b + 60);   // or today's red
}

struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;   // inclusive
    bool Empty() const { return right < 0; }
    void Add(int x, int y)
    {
        left = x < left ? x : left;
        top = y < top ? y : top;
        right = x > right ? x : right;
        bottom = y > bottom ? y : bottom;
    }
};

// A day's cell while both calendars show: the columns share the grid's width.
static RECT BothCellRect(HWND window, HWND page, int month, int column, int row)
{
    SIZE size = GridSize(page, month);
    int cell = size.cx / 7 > 18 ? size.cx / 7 : 18;
    return GridRect(window, page, month, cell * column + 1, 12 * row + 6, cell * (column + 1), 12 * row + 18);
}

// With both calendars, every cell of a month shows both numbers, the other calendar's to
// the right of and below the day's, with a pixel at least between their inks.
static bool NumbersKeepApart(const Capture& capture, HWND window, HWND page, int month, int length,
                             int firstWeekday)
{
    bool apart = true;
    for (int day = 1; day <= length; ++day) {
        int column = (firstWeekday + day - 1) % 7, row = (firstWeekday + day - 1) / 7 + 1;
        RECT rect = BothCellRect(window, page, month, column, row);
        InkBox dayInk, otherInk;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                COLORREF c = PixelAt(capture, x, y);
                if (IsOtherDayInk(c)) otherInk.Add(x, y);
                else if (IsDayNumberInk(c)) dayInk.Add(x, y);
            }
        bool ok = !dayInk.Empty() && !otherInk.Empty() && otherInk.left > dayInk.left && otherInk.top > dayInk.top &&
                  (otherInk.left > dayInk.right + 1 || otherInk.top > dayInk.bottom + 1);
        if (!ok) {
            std::printf("  month %d day %d: day ink (%d,%d)-(%d,%d), other ink (%d,%d)-(%d,%d)\n", month, day,
                        dayInk.left, dayInk.top, dayInk.right, dayInk.bottom, otherInk.left, otherInk.top,
                        otherInk.right, otherInk.bottom);
            apart = false;
        }
    }
    return apart;
}

// The other calendar's numbers appear in small type and are kept; the adjustment moves
// today's Hijri day and is kept; a file without them stays 280 bytes.
static void OtherDaysAndAdjustmentAreShownAndKept()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    Capture capture;
    CHECK(WaitFor([&] {
        return CaptureWindow(program.window, &capture) &&
               CountColour(capture, CellRect(program.window, page, 9, 3, 2), kRed) >= 3;   // 10 Ramadan
    }));
    CHECK_EQ(CountColourInYear(capture, program.window, page, kOtherDayBlue), 0);

    Click(GetDlgItem(page, IDC_CALENDAR_OTHER_DAYS));
    // 1 Ramadan (Monday, row 1) carries a small 11 for 11 March.
    CHECK(WaitFor([&] {
        return CaptureWindow(program.window, &capture) &&
               CountColour(capture, BothCellRect(program.window, page, 9, 1, 1), kOtherDayBlue) >= 3;
    }));
    CHECK(SaveCapturePng(capture, "calendar_page_both_calendars"));
    SIZE grid = GridSize(page, 9);
    std::printf("  a grid's client area: %ld x %ld\n", grid.cx, grid.cy);
    CHECK(NumbersKeepApart(capture, program.window, page, 9, 30, 1));   // Ramadan 1445 begins on Monday

    HWND adjust = GetDlgItem(page, IDC_CALENDAR_HIJRI_ADJUST);
    CHECK_EQ(ComboCount(adjust), 5);
    ChooseComboItem(adjust, 3);   // +1 day: today is 11 Ramadan, Ramadan begins on Sunday
    CHECK(WaitFor([&] {
        return CaptureWindow(program.window, &capture) &&
               CountColour(capture, BothCellRect(program.window, page, 9, 3, 2), kRed) >= 3 &&
               CountColour(capture, BothCellRect(program.window, page, 9, 0, 1), kOtherDayBlue) >= 3;
    }));
    CHECK(SaveCapturePng(capture, "calendar_page_adjusted"));
    CHECK(CloseProgram(&program));

    char settings[MAX_PATH];
    std::vector<unsigned char> bytes;
    REQUIRE(JoinPath(settings, program.directory, "varkel.cfg"));
    REQUIRE(ReadFileBytes(settings, &bytes));
    CHECK(bytes.size() > 280);

    TestProgram again;
    char exe[MAX_PATH];
    REQUIRE(JoinPath(exe, program.directory, "dovenar.exe"));
    REQUIRE(StartProgram(&again, exe, program.directory, "Dovenar", "Dovenar"));
    page = OpenCalendarPage(again.window);
    REQUIRE(page != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_CALENDAR_OTHER_DAYS), BM_GETCHECK, 0, 0), BST_CHECKED);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_CALENDAR_HIJRI_ADJUST), CB_GETCURSEL, 0, 0), 3);
    Click(GetDlgItem(page, IDC_CALENDAR_OTHER_DAYS));
    ChooseComboItem(GetDlgItem(page, IDC_CALENDAR_HIJRI_ADJUST), 2);
    CHECK(CloseProgram(&again));
    REQUIRE(ReadFileBytes(settings, &bytes));
    CHECK_EQ(bytes.size(), 280u);   // back to the defaults: nothing after the place
}

static const GuiTest kTests[] = {
    {"TheYearCanBeSteppedTypedAndReset", TheYearCanBeSteppedTypedAndReset},
    {"OtherDaysAndAdjustmentAreShownAndKept", OtherDaysAndAdjustmentAreShownAndKept},
};
GUI_TEST_MAIN(kTests)
