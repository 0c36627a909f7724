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
               CountColour(capture, CellRect(program.window, page, 9, 1, 1), kOtherDayBlue) >= 3;
    }));
    CHECK(SaveCapturePng(capture, "calendar_page_both_calendars"));

    HWND adjust = GetDlgItem(page, IDC_CALENDAR_HIJRI_ADJUST);
    CHECK_EQ(ComboCount(adjust), 5);
    ChooseComboItem(adjust, 3);   // +1 day: today is 11 Ramadan, Ramadan begins on Sunday
    CHECK(WaitFor([&] {
        return CaptureWindow(program.window, &capture) &&
               CountColour(capture, CellRect(program.window, page, 9, 3, 2), kRed) >= 3 &&
               CountColour(capture, CellRect(program.window, page, 9, 0, 1), kOtherDayBlue) >= 3;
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
