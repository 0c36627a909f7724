// The Hijri / Gregorian calendar page: the twelve months of today's Hijri or Gregorian
// year as small grids. The grids are laid out by the portable calendar layout; this
// file only draws those lists with GDI and answers the page's messages.
#include "dovenar/calendar/calendar_layout.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/shell_state_win32.h"

#include <cstring>

// Which calendar is shown; outlives the page, so a later visit shows the last choice.
int CalendarMode = kCalendarHijri;

// Today as it was when the page was created; nothing updates it while the page is open.
static CalendarToday Today;
static char YearText[16];

static const int kMonths = 12;

// A segment from (x, y) to (x + dx, y + dy) in a solid pen of its own.
static void DrawLine(HDC dc, int x, int y, int dx, int dy, COLORREF colour, int width)
{
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    if (pen == NULL) return;
    SetROP2(dc, R2_COPYPEN);
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, x, y, NULL);
    LineTo(dc, x + dx, y + dy);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

static HBRUSH InkBrush(GridInk ink)
{
    switch (ink) {
    case kInkTodayHeader: return MauveBrush;
    case kInkHeader: return GreenBrush;
    default: return LightBrush;
    }
}

static COLORREF InkColour(GridInk ink)
{
    switch (ink) {
    case kInkLine: return MenuColor;
    case kInkWeekdayLetter: return HighlightColor;
    case kInkToday: return RedColor;
    default: return DarkShadowColor;
    }
}

// Draws month m into its grid control; with no device context, gets one of its own.
static void DrawMonthGrid(HWND control, HDC dc, int month)
{
    HDC own = NULL;
    if (dc == NULL) {
        dc = own = GetDC(control);
        if (dc == NULL) return;
    }
    RECT client;
    GetClientRect(control, &client);
    CalendarMonthFigures figures = CalendarMonth(Today, CalendarMode, month);
    MonthGridLayout layout;
    LayoutMonthGrid(client.right, client.bottom, figures.length, figures.firstWeekday,
                    figures.todayDay, &layout);

    for (const GridFill& fill : layout.fills) {
        RECT rect = {fill.left, fill.top, fill.right, fill.bottom};
        FillRect(dc, &rect, InkBrush(fill.ink));
    }
    for (const GridLine& line : layout.lines)
        DrawLine(dc, line.x, line.y, line.dx, line.dy, InkColour(line.ink), line.width);

    HGDIOBJ previousFont = SelectObject(dc, SmallFont);
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < layout.textCount; ++i) {
        const GridText& text = layout.texts[i];
        SetTextColor(dc, InkColour(text.ink));
        TextOutA(dc, text.x, text.y, text.text, (int)std::strlen(text.text));
    }
    SelectObject(dc, previousFont);
    if (own != NULL) ReleaseDC(control, own);
}

static void SetMonthTitles(HWND page)
{
    for (int m = 1; m <= kMonths; ++m)
        SetDlgItemTextA(page, IDC_CALENDAR_TITLE1 + m - 1, CalendarMonthTitle(CalendarMode, m));
}

// Shows the mode's button, titles and both years; with redraw, draws all twelve grids now.
static void RefreshCalendarPage(HWND page, bool redraw)
{
    // Checking one button of the pair unchecks the other, also when the mode was not
    // set by a click.
    CheckRadioButton(page, IDC_CALENDAR_GREGORIAN, IDC_CALENDAR_HIJRI,
                     IDC_CALENDAR_GREGORIAN + CalendarMode);
    SetMonthTitles(page);
    FormatHijriYearText(Today, YearText, sizeof YearText);
    SetDlgItemTextA(page, IDC_CALENDAR_HIJRI_YEAR, YearText);
    FormatGregorianYearText(Today, YearText, sizeof YearText);
    SetDlgItemTextA(page, IDC_CALENDAR_GREGORIAN_YEAR, YearText);
    if (!redraw) return;
    for (int m = 1; m <= kMonths; ++m) DrawMonthGrid(GetDlgItem(page, IDC_CALENDAR_GRID1 + m - 1), NULL, m);
}

static LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    PlacePage(page);
    SYSTEMTIME now;
    GetLocalTime(&now);
    ComputeCalendarToday(now.wYear, now.wMonth, now.wDay, now.wDayOfWeek, &Today);
    RefreshCalendarPage(page, false);
    return TRUE;
}

static LRESULT OnDrawItem(HWND, WPARAM, LPARAM lParam)
{
    const DRAWITEMSTRUCT* item = (const DRAWITEMSTRUCT*)lParam;
    int month = (int)item->CtlID - IDC_CALENDAR_GRID1 + 1;
    if (month >= 1 && month <= kMonths) DrawMonthGrid(item->hwndItem, item->hDC, month);
    return TRUE;
}

static LRESULT OnGregorian(HWND page, WORD, HWND)
{
    CalendarMode = kCalendarGregorian;
    RefreshCalendarPage(page, true);
    return TRUE;
}

static LRESULT OnHijri(HWND page, WORD, HWND)
{
    CalendarMode = kCalendarHijri;
    RefreshCalendarPage(page, true);
    return TRUE;
}

static LRESULT OnCancel(HWND page, WORD, HWND)
{
    CalendarMode = IsDlgButtonChecked(page, IDC_CALENDAR_HIJRI) == BST_CHECKED ? kCalendarHijri
                                                                              : kCalendarGregorian;
    return TRUE;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_DRAWITEM, OnDrawItem},
    {WM_CLOSE, OnPageClose},
};
static const CommandHandler kCommands[] = {
    {IDC_CALENDAR_GREGORIAN, OnGregorian},
    {IDC_CALENDAR_HIJRI, OnHijri},
    {IDCANCEL, OnCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK CalendarPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
