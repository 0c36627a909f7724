// The calendar page: Hijri first, the Gregorian button, the choice kept across visits,
// today's month and day picked out, readable day numbers, and a day outside the Hijri
// table.
// clock: 2024-03-20 10:00:00 Europe/Zagreb
#include "tests/gui/calendar_grids.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cmath>
#include <cstdio>
#include <map>

// 20 March 2024 is 10 Ramadan (month 9) 1445.

// CLDR's English names (UTF-8; the ʻayn is U+02BB).
static const char* const kHijriTitles[12] = {
    "Muharram", "Safar", "Rabi\xCA\xBB I", "Rabi\xCA\xBB II", "Jumada I", "Jumada II",
    "Rajab", "Sha\xCA\xBB" "ban", "Ramadan", "Shawwal", "Dhu\xCA\xBBl-Qi\xCA\xBB" "dah", "Dhu\xCA\xBBl-Hijjah",
};
static const char* const kGregorianTitles[12] = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
};

// Weekday of day 1 and length of every month: Hijri 1445 (Umm al-Qura) and Gregorian 2024.
struct YearFigures {
    int firstWeekday[12];
    int length[12];
};
static const YearFigures kHijri1445 = {{3, 4, 6, 1, 3, 4, 6, 0, 1, 3, 4, 5},
                                       {29, 30, 30, 30, 29, 30, 29, 29, 30, 29, 29, 30}};
static const YearFigures kGregorian2024 = {{1, 4, 5, 1, 3, 6, 1, 4, 0, 2, 5, 0},
                                           {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
static const YearFigures kNoDays = {{0}, {0}};

static const COLORREF kMauve = RGB(192, 128, 192);
static const COLORREF kGreen = RGB(0, 164, 0);
static const COLORREF kRed = RGB(255, 0, 0);

static bool IsChecked(HWND page, int id)
{
    return SendMessageA(GetDlgItem(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

static void CheckTitles(HWND page, const char* const titles[12])
{
    char text[64];
    for (int m = 0; m < 12; ++m) {   // read wide: the names are Unicode
        wchar_t wide[64] = L"";
        SendMessageW(GetDlgItem(page, IDC_CALENDAR_TITLE1 + m), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(wide));
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        CHECK_STREQ(text, titles[m]);
    }
}

static RECT HeaderRect(HWND window, HWND page, int month)
{
    return GridRect(window, page, month, 0, 0, GridSize(page, month).cx, 17);
}

// Pixels that are neither the grid body nor its lines: the day numbers.
static int CountInk(const Capture& capture, const RECT& rect)
{
    COLORREF body = GetSysColor(COLOR_3DLIGHT), line = GetSysColor(COLOR_MENU);
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            COLORREF pixel = PixelAt(capture, x, y);
            count += pixel != body && pixel != line;
        }
    return count;
}

// What the page shows of one calendar: today's header mauve and all others green, each
// month's last day where its weekdays put it and nothing in the cell after it, and red
// only in today's cell (todayMonth 0: no month is today's).
static bool ShowsYear(const Capture& capture, HWND window, HWND page, const YearFigures& year,
                      int todayMonth, int todayDay, bool report)
{
    bool ok = true;
    for (int m = 1; m <= 12; ++m) {
        RECT header = HeaderRect(window, page, m);
        int mauve = CountColour(capture, header, kMauve), green = CountColour(capture, header, kGreen);
        bool today = m == todayMonth;
        bool headerOk = today ? mauve > 500 && green == 0 : green > 500 && mauve == 0;
        int length = year.length[m - 1];
        int lastCell = year.firstWeekday[m - 1] + length - 1;
        bool lastOk = true;
        if (length > 0) {
            lastOk = CountInk(capture, CellRect(window, page, m, lastCell % 7, lastCell / 7 + 1)) > 0;
            int next = lastCell + 1;
            if (next < 42) lastOk = lastOk && CountInk(capture, CellRect(window, page, m, next % 7, next / 7 + 1)) == 0;
        } else {
            SIZE size = GridSize(page, m);
            lastOk = CountInk(capture, GridRect(window, page, m, 0, 18, size.cx, size.cy)) == 0;
        }
        SIZE size = GridSize(page, m);
        int redInGrid = CountColour(capture, GridRect(window, page, m, 0, 0, size.cx, size.cy), kRed);
        bool redOk = redInGrid == 0;
        if (today) {
            int cell = year.firstWeekday[m - 1] + todayDay - 1;
            int redInCell = CountColour(capture, CellRect(window, page, m, cell % 7, cell / 7 + 1), kRed);
            redOk = redInCell >= 3 && redInCell == redInGrid;
        }
        if (report && !(headerOk && lastOk && redOk))
            std::printf("  month %d: header mauve %d green %d, last day %s, red %d\n", m, mauve, green,
                        lastOk ? "ok" : "wrong", redInGrid);
        ok = ok && headerOk && lastOk && redOk;
    }
    return ok;
}

// The grids are drawn straight away, not at the next paint: wait only for the screen.
static bool WaitForYear(HWND window, HWND page, const YearFigures& year, int todayMonth, int todayDay,
                        Capture* capture)
{
    bool shown = WaitFor([&] {
        return CaptureWindow(window, capture) &&
               ShowsYear(*capture, window, page, year, todayMonth, todayDay, false);
    });
    if (!shown) ShowsYear(*capture, window, page, year, todayMonth, todayDay, true);
    return shown;
}

static void FirstVisitShowsHijriThenGregorian()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    char text[32];

    CHECK(IsChecked(page, IDC_CALENDAR_HIJRI));
    CHECK(!IsChecked(page, IDC_CALENDAR_GREGORIAN));
    GetText(GetDlgItem(page, IDC_CALENDAR_HIJRI), text, sizeof text);
    CHECK_STREQ(text, "Hijri");
    CheckTitles(page, kHijriTitles);
    GetText(GetDlgItem(page, IDC_CALENDAR_HIJRI_YEAR), text, sizeof text);
    CHECK_STREQ(text, "1445");
    GetText(GetDlgItem(page, IDC_CALENDAR_GREGORIAN_YEAR), text, sizeof text);
    CHECK_STREQ(text, "2024");
    Capture capture;
    CHECK(WaitForYear(program.window, page, kHijri1445, 9, 10, &capture));
    CHECK(SaveCapturePng(capture, "calendar_page_hijri"));

    Click(GetDlgItem(page, IDC_CALENDAR_GREGORIAN));
    CHECK(IsChecked(page, IDC_CALENDAR_GREGORIAN));
    CHECK(!IsChecked(page, IDC_CALENDAR_HIJRI));
    CheckTitles(page, kGregorianTitles);
    GetText(GetDlgItem(page, IDC_CALENDAR_HIJRI_YEAR), text, sizeof text);
    CHECK_STREQ(text, "1445");   // both years in both modes
    CHECK(WaitForYear(program.window, page, kGregorian2024, 3, 20, &capture));
    CHECK(SaveCapturePng(capture, "calendar_page_gregorian"));
    CHECK(CloseProgram(&program));
}

static void LeavingAndComingBackKeepsTheChoice()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    HWND page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    Click(GetDlgItem(page, IDC_CALENDAR_GREGORIAN));

    SelectTab(tab, 0);
    CHECK(WaitFor([&] { return FindPage(tab) != nullptr && GetDlgItem(FindPage(tab), IDC_CALENDAR_GRID1) == nullptr; }));
    page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    CHECK(IsChecked(page, IDC_CALENDAR_GREGORIAN));
    CHECK(!IsChecked(page, IDC_CALENDAR_HIJRI));
    CheckTitles(page, kGregorianTitles);
    Capture capture;
    CHECK(WaitForYear(program.window, page, kGregorian2024, 3, 20, &capture));

    Click(GetDlgItem(page, IDC_CALENDAR_HIJRI));
    SelectTab(tab, 4);
    CHECK(WaitFor([&] { return FindPage(tab) != nullptr && GetDlgItem(FindPage(tab), IDC_CALENDAR_GRID1) == nullptr; }));
    page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    CHECK(IsChecked(page, IDC_CALENDAR_HIJRI));
    CheckTitles(page, kHijriTitles);
    CHECK(WaitForYear(program.window, page, kHijri1445, 9, 10, &capture));
    CHECK(CloseProgram(&program));
}

// Past the Hijri table (it ends on 25 November 2174): Hijri names over empty grids and
// "-" as the Hijri year; the Gregorian calendar as always.
static void TodayOutsideTheHijriTable()
{
    static const YearFigures kGregorian2175 = {{0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5},
                                               {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
    REQUIRE(SetClockForNextStart(2175, 1, 10, 10, 0, 0));
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    char text[32];
    CHECK(IsChecked(page, IDC_CALENDAR_HIJRI));
    CheckTitles(page, kHijriTitles);
    GetText(GetDlgItem(page, IDC_CALENDAR_HIJRI_YEAR), text, sizeof text);
    CHECK_STREQ(text, "-");
    GetText(GetDlgItem(page, IDC_CALENDAR_GREGORIAN_YEAR), text, sizeof text);
    CHECK_STREQ(text, "2175");
    Capture capture;
    CHECK(WaitForYear(program.window, page, kNoDays, 0, 0, &capture));
    CHECK(SaveCapturePng(capture, "calendar_page_outside_hijri_table"));

    Click(GetDlgItem(page, IDC_CALENDAR_GREGORIAN));
    CheckTitles(page, kGregorianTitles);
    CHECK(WaitForYear(program.window, page, kGregorian2175, 1, 10, &capture));
    CHECK(CloseProgram(&program));
}

// Every control of the template at its place and size, in dialog units of the page
// (420 x 200), within a pixel of rounding.
static void ControlsStandWhereTheTemplatePutsThem()
{
    struct Place { int id, x, y, width, height; } places[] = {
        {IDC_CALENDAR_GRID1, 3, 10, 86, 56},     {IDC_CALENDAR_GRID2, 92, 10, 86, 56},
        {IDC_CALENDAR_GRID3, 181, 10, 86, 56},   {IDC_CALENDAR_GRID4, 270, 10, 86, 56},
        {IDC_CALENDAR_GRID5, 3, 75, 86, 56},     {IDC_CALENDAR_GRID6, 91, 75, 86, 56},
        {IDC_CALENDAR_GRID7, 180, 75, 86, 56},   {IDC_CALENDAR_GRID8, 269, 75, 86, 56},
        {IDC_CALENDAR_GRID9, 3, 140, 86, 56},    {IDC_CALENDAR_GRID10, 91, 140, 86, 56},
        {IDC_CALENDAR_GRID11, 180, 140, 86, 56}, {IDC_CALENDAR_GRID12, 269, 140, 86, 56},
        {IDC_CALENDAR_TITLE1, 5, 1, 80, 8},      {IDC_CALENDAR_TITLE2, 95, 1, 80, 8},
        {IDC_CALENDAR_TITLE3, 183, 1, 80, 8},    {IDC_CALENDAR_TITLE4, 272, 1, 80, 8},
        {IDC_CALENDAR_TITLE5, 3, 66, 80, 8},     {IDC_CALENDAR_TITLE6, 93, 66, 80, 8},
        {IDC_CALENDAR_TITLE7, 183, 66, 80, 8},   {IDC_CALENDAR_TITLE8, 272, 66, 80, 8},
        {IDC_CALENDAR_TITLE9, 3, 131, 80, 8},    {IDC_CALENDAR_TITLE10, 94, 131, 80, 8},
        {IDC_CALENDAR_TITLE11, 184, 131, 80, 8}, {IDC_CALENDAR_TITLE12, 272, 131, 80, 8},
        {IDC_CALENDAR_HIJRI, 367, 24, 46, 9},    {IDC_CALENDAR_GREGORIAN, 367, 38, 46, 9},   // room for a translation
        {IDC_CALENDAR_HIJRI_YEAR, 367, 66, 44, 10}, {IDC_CALENDAR_GREGORIAN_YEAR, 367, 94, 44, 10},
    };
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    RECT pageRect;
    GetClientRect(page, &pageRect);
    double sx = pageRect.right / 420.0, sy = pageRect.bottom / 200.0;
    auto within = [](int actual, double expected) { return actual >= expected - 1.0 && actual <= expected + 1.0; };
    for (const Place& place : places) {
        HWND control = GetDlgItem(page, place.id);
        if (!CHECK(control != nullptr)) continue;
        RECT rect;
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&rect), 2);
        bool ok = within(rect.left, place.x * sx) && within(rect.top, place.y * sy) &&
                  within(rect.right - rect.left, place.width * sx) && within(rect.bottom - rect.top, place.height * sy);
        if (!ok)
            std::printf("  control %d at %ld,%ld size %ldx%ld\n", place.id, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top);
        CHECK(ok);
    }
    for (int m = 0; m < 12; ++m) {
        LONG style = GetWindowLongA(GetDlgItem(page, IDC_CALENDAR_GRID1 + m), GWL_STYLE);
        CHECK_EQ(style & SS_TYPEMASK, SS_OWNERDRAW);
        CHECK(style & SS_SUNKEN);
    }
    for (int id : {IDC_CALENDAR_HIJRI, IDC_CALENDAR_GREGORIAN})
        CHECK_EQ(GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    // Checking a radio button gives it the tab stop and takes it from the other.
    CHECK(GetWindowLongA(GetDlgItem(page, IDC_CALENDAR_HIJRI), GWL_STYLE) & WS_TABSTOP);
    CHECK(CloseProgram(&program));
}

// The relative luminance of an sRGB colour and the contrast ratio of two colours, as the
// accessibility guidelines define them.
static double Luminance(COLORREF colour)
{
    auto linear = [](int value) {
        double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) + 0.0722 * linear(GetBValue(colour));
}

static double Contrast(COLORREF a, COLORREF b)
{
    double la = Luminance(a), lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

// The day numbers (the colour most of the ink in the grid body has, today's red aside)
// stand out from the grid at least 4.5:1; the grid keeps the system's colours, and a
// grey ink stays grey.
static void DayNumbersAreReadable()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenCalendarPage(program.window);
    REQUIRE(page != nullptr);
    Capture capture;
    CHECK(WaitForYear(program.window, page, kHijri1445, 9, 10, &capture));
    COLORREF body = GetSysColor(COLOR_3DLIGHT), line = GetSysColor(COLOR_MENU);
    std::map<COLORREF, int> inks;
    SIZE size = GridSize(page, 1);
    RECT rect = GridRect(program.window, page, 1, 0, 18, size.cx, size.cy);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            COLORREF pixel = PixelAt(capture, x, y);
            if (pixel != body && pixel != line && pixel != kRed) ++inks[pixel];
        }
    REQUIRE(!inks.empty());
    COLORREF ink = inks.begin()->first;
    for (const auto& seen : inks)
        if (seen.second > inks[ink]) ink = seen.first;
    double ratio = Contrast(ink, body);
    std::printf("  day numbers RGB(%d, %d, %d) on RGB(%d, %d, %d): %.2f:1 (the system's dark shadow %.2f:1)\n",
                GetRValue(ink), GetGValue(ink), GetBValue(ink), GetRValue(body), GetGValue(body), GetBValue(body),
                ratio, Contrast(GetSysColor(COLOR_3DDKSHADOW), body));
    CHECK(ratio >= 4.5);
    COLORREF shadow = GetSysColor(COLOR_3DDKSHADOW);
    if (GetRValue(shadow) == GetGValue(shadow) && GetGValue(shadow) == GetBValue(shadow))
        CHECK(GetRValue(ink) == GetGValue(ink) && GetGValue(ink) == GetBValue(ink));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"DayNumbersAreReadable", DayNumbersAreReadable},
    {"FirstVisitShowsHijriThenGregorian", FirstVisitShowsHijriThenGregorian},
    {"LeavingAndComingBackKeepsTheChoice", LeavingAndComingBackKeepsTheChoice},
    {"TodayOutsideTheHijriTable", TodayOutsideTheHijriTable},
    {"ControlsStandWhereTheTemplatePutsThem", ControlsStandWhereTheTemplatePutsThem},
};
GUI_TEST_MAIN(kTests)
